#pragma once
// The work of the batch forms that draw or read pictures, done inside the window module; their
// forms (options, checks) are the command line's, in cli/. Each makes its own application
// object from argc/argv and returns an ExitStatus.
#include "cli/BatchForm.h"

// --render
int RunRender(const CommandRequest& request, int& argc, char** argv);
// --report --format pdf
int RunPdfReport(const CommandRequest& request, int& argc, char** argv);
// --drawing as PDF
int RunDrawingPdf(const CommandRequest& request, int& argc, char** argv);
// --export-gltf
int RunGltfExport(const CommandRequest& request, int& argc, char** argv);
