#pragma once
// A project's values onto the inputs and the view, and back, with no window: what every way
// of opening a project (the program's argument, "Загрузить проект...", the recent projects,
// the command line) and every save share.
#include "ProjectFile.h"
#include "pipes/PipeTable.h"

#include "model/ProjectInputs.h"

#include <QStringList>

#include <functional>

class MaterialLibrary;
class PipeLibrary;
struct Parameters;

// All or nothing: every value the file has for an input is checked against the input's kind
// first; on a mismatch inputs stay as they are, false is returned and reason says which key
// and why. Then each value is kept as its control keeps it: within its limits, rounded to the
// shown decimals, the chord no longer than the pipe's diameter; every such change is noted.
// A material is kept only when library has it with the inputs' speeds, else "Свой материал"
// with a note. A pipe size is kept only when pipes has it with the inputs' diameter and wall,
// else "Свой размер" with a note; the file's diameter and wall always stand. Keys no input has
// are ignored; an input the file leaves out keeps its value.
// Notes name an input as its editor shows it (InputCaption), in the window and on the command
// line alike, and write numbers with decimalPoint (the window: the interface's; the command
// line: '.'); a refusal names the key in the file, which is what the file holds.
bool InputsFromProject(const ProjectData& data, const MaterialLibrary* library, const PipeLibrary* pipes,
                       ProjectInputs& inputs, QStringList& notes, QString& reason,
                       const QString& decimalPoint = QStringLiteral("."));

// Whether the inputs' diameter and wall are the size's, as their fields keep them.
bool InputsHoldSize(const ProjectInputs& inputs, const PipeSize& size);

// The pipe's material named `name` from the library onto the inputs, as choosing it in the
// editor sets them: its name, speeds, coefficients, density and attenuation. False when the
// library offers no pipe material of that name.
bool ChoosePipeMaterial(const MaterialLibrary& library, const QString& name, ProjectInputs& inputs);

// The sections "project" and "scene" for the inputs.
void InputsToProject(const ProjectInputs& inputs, ProjectData& data);

// The view of the store as a project keeps it: ViewScale, RotX, RotY, RotZ, ShiftZ.
QMap<QString, double> ViewOf(const Parameters& p);
// Sets those of the five that view holds, each within the bounds mouse navigation keeps
// (ShiftZ between the pipe's start and end of inputs); a value outside them is noted.
void ApplyView(const QMap<QString, double>& view, const ProjectInputs& inputs, Parameters& p, QStringList& notes,
               const QString& decimalPoint = QStringLiteral("."));
