#pragma once
// Where the program and its window module (chord-window.so) meet. The module holds everything
// that needs Qt Gui, Widgets, OpenGL or X: the window and the batch forms that draw or read
// pictures. It exports one C function, kWindowModuleEntry, that hands out its runner. Both sides
// are built from one source tree; the numbers let the program refuse a module built for
// another layout of the request.
#include "BatchForm.h"

#include "model/Params.h"

#include <cstddef>

inline constexpr const char* kWindowModuleFile = "chord-window.so";
inline constexpr const char* kWindowModuleEntry = "chord_window_module";
// Raised whenever WindowModule, WindowWork or the runner's arguments change their meaning.
inline constexpr int kWindowModuleAbi = 3;

// What the module is asked to do.
enum class WindowWork : int {
    Window,  // the window, opening the request's project if any
    Render,  // --render
    PdfReport,  // --report --format pdf
    GltfExport,  // --export-gltf
    DrawingPdf,  // --drawing as PDF
};

struct WindowModule {
    int abi;
    std::size_t requestSize;  // sizeof(CommandRequest) in the module
    // Does the work, making its own application object from argc/argv; returns an ExitStatus.
    // programStore is the program's parameter store, which the module must share (it finds
    // it when it is loaded; a module that has a store of its own refuses the work).
    int (*run)(WindowWork work, const CommandRequest& request, int& argc, char** argv, const Parameters& programStore);
};

using WindowModuleEntry = const WindowModule* (*)();
