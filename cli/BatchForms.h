#pragma once
// The batch forms of the command line, one file each.
#include "CommandLine.h"

#include <vector>

BatchForm ReportForm();
BatchForm RenderForm();
BatchForm ExportStepForm();
BatchForm ExportGltfForm();
BatchForm SweepForm();

// Every batch form, in the order --help lists them.
const std::vector<BatchForm>& BatchForms();
