#include "ShrinkShaders.h"

// One triangle that covers the whole viewport.
const char* const kShrinkVertexShader = R"(#version 330 core
void main()
{
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

// Box filter: each window pixel covers a rectangle of back-buffer texels (scale texels per
// pixel); every texel in it counts by the area it shares with the pixel. Texels are taken in
// pairs along each axis, and one bilinear tap between the two centres, placed by their
// shares, reads both with exactly those weights: a quarter of the reads of one fetch per texel.
// The loop counts are constants of the program (TAPS_X, TAPS_Y, defined when it is built for
// a scale), so the compiler unrolls them: a software renderer runs loops of varying length
// slowly. Footprints too large to unroll (a tiny window) loop over the uniform taps instead.
const char* const kBoxShrinkShader = R"(
uniform sampler2D source;
uniform vec2 scale;
uniform ivec2 taps;
out vec4 color;

float Share(float low, float high, float texel) { return max(0.0, min(high, texel + 1.0) - max(low, texel)); }

void main()
{
    vec2 size = vec2(textureSize(source, 0));
    vec2 low = floor(gl_FragCoord.xy) * scale;
    vec2 high = low + scale;
    vec2 first = floor(low);
    vec3 sum = vec3(0.0);
    float total = 0.0;
    for (int j = 0; j < TAPS_Y; ++j) {
        float y = first.y + float(2 * j);
        float y0 = Share(low.y, high.y, y), y1 = Share(low.y, high.y, y + 1.0);
        float wy = y0 + y1;
        float ty = (y + 0.5 + (wy > 0.0 ? y1 / wy : 0.0)) / size.y;
        for (int i = 0; i < TAPS_X; ++i) {
            float x = first.x + float(2 * i);
            float x0 = Share(low.x, high.x, x), x1 = Share(low.x, high.x, x + 1.0);
            float wx = x0 + x1;
            float tx = (x + 0.5 + (wx > 0.0 ? x1 / wx : 0.0)) / size.x;
            sum += wx * wy * texture(source, vec2(tx, ty)).rgb;
            total += wx * wy;
        }
    }
    color = vec4(total > 0.0 ? sum / total : vec3(0.0), 1.0);
}
)";

// The frame loop's own proportion, 1.5 texels a pixel each way: an even pixel's footprint is
// a whole texel and half the next, an odd one's half a texel and the whole next. One bilinear
// tap a twelfth of a texel off the footprint's centre, towards the whole texel, weighs the
// two 2 : 1, the exact box; a fixed program, cheaper than the general one with one tap pair.
const char* const kHalfAgainShrinkShader = R"(#version 330 core
uniform sampler2D source;
uniform vec2 texel;
out vec4 color;

void main()
{
    vec2 pixel = floor(gl_FragCoord.xy);
    vec2 tap = 1.5 * pixel + 0.75 + (1.0 - 2.0 * mod(pixel, 2.0)) / 12.0;
    color = vec4(texture(source, tap * texel).rgb, 1.0);
}
)";
