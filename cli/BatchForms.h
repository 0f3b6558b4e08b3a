#pragma once
// The batch forms of the command line, one file each, and their list, which the program hands
// to the parser (cli/CommandLine.h).
#include "BatchForm.h"

#include <vector>

BatchForm ReportForm();
BatchForm RenderForm();
BatchForm ExportStepForm();
BatchForm ExportGltfForm();
BatchForm SweepForm();
BatchForm ToleranceForm();
BatchForm DesignForm();
BatchForm DesignSeriesForm();
BatchForm DrawingForm();

// Every batch form, in the order --help lists them.
const std::vector<BatchForm>& BatchForms();
