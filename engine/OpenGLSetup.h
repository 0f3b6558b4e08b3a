#pragma once
// What a process that draws with OpenGL sets before its application object exists.

// One context format for every context of the program (the device's, the panel's and Qt's
// global share context, which holds the textures they share), and that share context itself.
void PrepareOpenGL();
