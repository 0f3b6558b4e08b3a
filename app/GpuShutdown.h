#pragma once
// GPU objects go while Qt and their contexts still exist, whichever way the program ends.
//
// The parameter store is a static object: textures left in it would be destroyed during
// static destruction, after Qt's per-thread state is gone, and asking Qt for a context then
// crashes. So:
// - when the application object is destroyed (the normal end, or an early return), a Qt
//   post-routine empties the store's texture slots while the share context still exists;
// - when the process ends by exit() from inside Qt (the X connection broke), an exit handler
//   that runs before the store is destroyed abandons the textures without any OpenGL call:
//   the display may be gone, and the driver frees a dying process's objects anyway.
// Call once the application object exists; further calls do nothing.
void InstallGpuShutdown();
