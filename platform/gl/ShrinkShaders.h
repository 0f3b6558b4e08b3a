#pragma once
// The programs that shrink the back buffer onto the panel (the panel window draws with them; the
// OpenGL benchmark measures them against other ways).

// One triangle that covers the whole viewport.
extern const char* const kShrinkVertexShader;
// The exact box filter at any scale; its text starts after "#version" and the two defines
// TAPS_X and TAPS_Y (the loop counts, numbers or the uniform's "taps.x", "taps.y").
extern const char* const kBoxShrinkShader;
// The exact box at 1.5 texels a pixel each way, one bilinear tap a pixel.
extern const char* const kHalfAgainShrinkShader;
