#pragma once
// The STEP module (chord-step.so): it holds everything that needs Open CASCADE, so the program
// and the libraries it links load none of it until the first STEP export. It is found like the
// data folder: beside the program (a build tree), then in ../lib/chord-transducer/modules relative to it
// (an installed tree).
#include "StepWriter.h"

#include <QString>
#include <QStringList>

inline constexpr const char* kStepModuleFile = "chord-step.so";

// The files the module is looked for in, in order, for a program in programFolder.
QStringList StepModuleCandidates(const QString& programFolder);

// The module's writer, loaded on the first call and kept for the process; nullptr with the
// reason in `error` (in the program's words) when no candidate exists or none loads.
const StepWriter* LoadStepWriter(QString& error);
