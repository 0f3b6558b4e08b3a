#pragma once
// The STEP module (chord-step.so): it holds everything that needs Open CASCADE, so the program
// and the libraries it links load none of it until the first STEP export. It is found as every
// module of the program is (platform/qt/ProgramModule.h).
#include "StepWriter.h"

#include <QString>

inline constexpr const char* kStepModuleFile = "chord-step.so";

// The module's writer, loaded on the first call and kept for the process; nullptr with the
// reason in `error` (in the program's words) when no candidate exists or none loads.
const StepWriter* LoadStepWriter(QString& error);
