#pragma once
// Where the program and its STEP module meet: the module exports one C function,
// kStepWriterEntry, that hands out its writer. Both sides are built from one source tree; the
// numbers let the program refuse a module built for another layout of the parameters.
#include "StepExport.h"

#include <cstddef>

inline constexpr const char* kStepWriterEntry = "chord_step_writer";
// Raised whenever StepWriter or the writer's arguments change their meaning.
inline constexpr int kStepWriterAbi = 1;

struct StepWriter {
    int abi;
    std::size_t parametersSize;  // sizeof(Parameters) in the module
    // StepFileBytes, done by Open CASCADE.
    StepExportResult (*fileBytes)(const Parameters& p, const QString& fileName, QByteArray& bytes, QString& error);
};

using StepWriterEntry = const StepWriter* (*)();
