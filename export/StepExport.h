#pragma once
// The transducer as a STEP assembly for CAD systems: every part that is switched on as a
// named, coloured solid (boundary representation, millimetres, the drawing's frame), both
// mirrored halves, and the sounding path (chord, rays, waveguide axes) as edges.
#include "model/Params.h"

#include <QByteArray>
#include <QString>

// Builds the assembly from `p` (its computed points must be up to date) and writes it to
// `fileName` whole or not at all (files/SafeWrite.h). False with the reason in `error` when it fails.
bool ExportStep(const Parameters& p, const QString& fileName, QString& error);

// The same file's bytes; fileName names the file in its header. False with the reason.
bool StepFileBytes(const Parameters& p, const QString& fileName, QByteArray& bytes, QString& error);
