#pragma once
// A project loaded for a batch form with no window: the file's values go onto the inputs and
// the view exactly as "Загрузить проект..." takes them, and the store is derived from them.
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

struct ProjectDocument;

// Loads the textures a project names (texture parameter name -> absolute file; empty for the
// program's own), adding a note for each it had to change.
using BatchTextureLoader = std::function<void(const QMap<QString, QString>& textures, QStringList& notes)>;

// False with the error line (the file and the reason) when the project cannot be read; the
// store is then unchanged. What loading had to change (values outside their bounds or
// rounded, the chord, a material, the view, textures that could not be loaded) is written to
// standard error as notes. With a texture loader the project's textures are loaded through it,
// after the inputs and before the view; without, they are left out.
// The project's document data goes to `document` when one is given.
bool LoadBatchProject(const QString& fileName, QString& error, const BatchTextureLoader& loadTextures = {},
                      ProjectDocument* document = nullptr);

class MaterialLibrary;
struct ProjectData;
class ProjectInputs;

// The project's file read onto its inputs (data keeps the file's sections, inputs what they
// give), the notes of what loading changed written to standard error, as LoadBatchProject does
// but with the store left alone; library, when given, gets the material library it used.
bool ReadBatchProject(const QString& fileName, ProjectData& data, ProjectInputs& inputs, QString& error,
                      MaterialLibrary* library = nullptr);

// The project's file as the report names it: absolute, in the system's separators.
std::string ReportedProjectFile(const QString& fileName);
