#pragma once
// The transducer as a STEP assembly for CAD systems: every part that is switched on as a
// named, coloured solid (boundary representation, millimetres, the drawing's frame), both
// mirrored halves, and the sounding path (chord, rays, waveguide axes) as edges.
#include "model/Params.h"

#include <QByteArray>
#include <QString>

// A part Open CASCADE could not build leaves the file as it was; so does a failure to write,
// and a STEP module (export/StepModule.h) that is missing or cannot be loaded.
enum class StepExportResult { Written, PartNotBuilt, NotWritten, ModuleMissing };

// Builds the assembly from `p` (its computed points must be up to date) and writes it to
// `fileName` whole or not at all (files/SafeWrite.h); the reason in `error` when it fails.
// A part of no size is left out, as the drawing shows nothing of it. Two exports of one
// project differ only in the header's time stamp.
StepExportResult ExportStep(const Parameters& p, const QString& fileName, QString& error);

// The same file's bytes; fileName names the file in its header. NotWritten: the bytes could
// not be made.
StepExportResult StepFileBytes(const Parameters& p, const QString& fileName, QByteArray& bytes, QString& error);

// What the user is told of a failed export: which part could not be built, why the file could
// not be written, or which module is missing.
QString StepExportFailure(StepExportResult result, const QString& fileName, const QString& error);
