#pragma once
// Project files of an older major version, taken to the program's own before their keys are
// read: a table of steps, each taking the parsed document from one major version to the next.
//
// The rule for changing the file format (project/ProjectFile.h):
// - a new key is a new minor version ("1.0" -> "1.1") and needs no row: an older program
//   ignores the key it does not know, and this one leaves the input as it is when a file
//   lacks it;
// - a renamed or removed key, or a value whose meaning changes, is a new major version
//   ("1.x" -> "2.0"): raise ProjectFormat::Major and add the row {old major, new major,
//   transform} at the end of the table. The transform rewrites an old document as the new
//   version would have written it (renames the key, converts the value, drops what is gone)
//   and touches nothing else. Rows are never changed or removed once released: a file of any
//   earlier major version passes through every row after its own, in order.
// A file of a newer major version than the program's is refused; one of a newer minor version
// is read.
#include "ProjectFile.h"

#include <QJsonObject>
#include <QString>

#include <span>

struct ProjectMigration {
    int fromMajor;  // the major version of the documents it takes
    int toMajor;  // fromMajor + 1
    // Rewrites the whole document (the root object, all sections) in place.
    void (*transform)(QJsonObject& document);
};

// The program's table, oldest step first. Empty while the format is at its first major version.
std::span<const ProjectMigration> ProjectMigrationTable();

// Takes document, whose "version" has the major version fileMajor, to major: each row of
// table from fileMajor on, in order, then "version" says "<major>.0". A document already at
// major is left exactly as it is, of whatever minor version. False with the reason, and the
// document unchanged, when the file is newer than major or a step is missing from the table.
bool MigrateProject(QJsonObject& document, int fileMajor, QString& reason,
                    std::span<const ProjectMigration> table = ProjectMigrationTable(),
                    int major = ProjectFormat::Major);
