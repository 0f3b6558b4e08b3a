#pragma once
// The project file: one UTF-8 JSON document holding every value a user sets in the two
// editors, the six texture files and the view. Reading and writing need Qt Core only, so
// the same code serves the windows and a run without any.
//
//   {
//     "format": "chord-transducer-project",
//     "version": "1.0",
//     "project":  { "<control name>": <value>, ... },   project editor
//     "scene":    { "<control name>": <value>, ... },   scene editor
//     "textures": { "PipeTexture": "<file>" | null, ... },
//     "view":     { "ViewScale": 8, "RotX": -30, "RotY": 30, "RotZ": 0, "ShiftZ": 0 },
//     "document": { "title": "...", "number": "...", ... }           since 1.1, optional
//   }
//
// A control's value is true/false for a check box and a number for everything else (spin
// value, radio item, colour index, track bar position). A texture is a file name relative to
// the project's folder when the file sits in it or below it, absolute otherwise; null means
// the program's own default texture. Missing keys are simply absent from ProjectData. Keys
// of "textures" and "view" this version does not know are skipped; those of "project" and
// "scene" are kept, whatever their type, and whoever applies the data ignores the ones no
// control has.
//
// A file of an older major version is taken to this one by the table of
// project/ProjectMigrations.h before its keys are read; that header holds the rule for when
// the version changes.
#include <QMap>
#include <QString>

#include <variant>

class QByteArray;
class QDir;

// What the file holds for a control: true/false, a number, a text, or something else (null,
// an array, an object). Null stands for "no value" where an input has one; the others are kept
// so that a key no control has is ignored while a control's key with a wrong type refuses the file.
struct OtherJsonValue {
    bool null = true;  // written back as null
    bool operator==(const OtherJsonValue&) const = default;
};
using ControlValue = std::variant<bool, double, QString, OtherJsonValue>;
using ControlValues = QMap<QString, ControlValue>;

struct ProjectData {
    ControlValues project;  // project editor's controls by object name
    ControlValues scene;  // scene editor's controls by object name
    QMap<QString, QString> textures;  // texture parameter name -> absolute file; empty: the default
    QMap<QString, double> view;  // store parameter name -> value
    // The title block's texts by key (DocumentFields), those that are not empty; a file without
    // them has none, and a project with none saves no section.
    QMap<QString, QString> document;

    bool operator==(const ProjectData&) const = default;
};

namespace ProjectFormat {
inline constexpr char Name[] = "chord-transducer-project";
inline constexpr int Major = 1;
inline constexpr int Minor = 1;  // 1.1: the "document" section
inline constexpr char Extension[] = ".chordproj";
// The keys of the "view" section (those of "textures" are SceneTextureRows'); others there are ignored.
inline constexpr const char* ViewKeys[] = {"ViewScale", "RotX", "RotY", "RotZ", "ShiftZ"};
// The file dialogs' filter.
QString DialogFilter();
}  // namespace ProjectFormat

// The message shown when a project cannot be opened: it names the file and the reason.
QString ProjectLoadError(const QString& fileName, const QString& reason);

// Reads fileName into data. All or nothing: on any failure data is left as it was and error
// holds the whole message (file name, reason, and the line of a syntax error).
bool ReadProjectFile(const QString& fileName, ProjectData& data, QString& error);

// The same from bytes already read; relative texture names are taken against folder.
// reason receives the reason alone.
bool ParseProject(const QByteArray& json, const QDir& folder, ProjectData& data, QString& reason);

// The document for data, with texture names made relative to folder where they lie in it:
// "format" and "version" first, then "project", "scene", "textures" and "view", each with its
// keys in alphabetical order.
QByteArray ProjectToJson(const ProjectData& data, const QDir& folder);

// Writes through a temporary file renamed over fileName, so a failure leaves any earlier
// file as it was. On failure error holds the message with the file name and the reason.
bool WriteProjectFile(const QString& fileName, const ProjectData& data, QString& error);

// fileName, with the project extension added unless it already ends with it.
QString WithProjectExtension(const QString& fileName);
