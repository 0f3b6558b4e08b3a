#pragma once
// The program's modules: parts it loads only when a run needs them (the STEP writer, the
// window). Each is found like the data folder: beside the program (a build tree), then in
// ../lib/chord-transducer/modules relative to it (an installed tree). Header-only and Qt Core
// only, so the program's executable can load them.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QString>
#include <QStringList>

// The running program's folder, also before (or without) an application object: tests call
// the exports with none.
inline QString ProgramFolder()
{
    if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// The files the module `file` is looked for in, in order, for a program in programFolder.
inline QStringList ProgramModuleCandidates(const QString& programFolder, const QString& file)
{
    return {QDir::cleanPath(programFolder + "/" + file),
            QDir::cleanPath(programFolder + "/../lib/chord-transducer/modules/" + file)};
}

struct ProgramModuleEntry {
    enum class Status { Found, Missing, NotLoaded };
    Status status = Status::Missing;
    QFunctionPointer entry = nullptr;  // for Found
    QString file;  // the module's file, for Found and NotLoaded
    QString detail;  // Missing: the candidates, comma-separated; NotLoaded: the loader's reason
};

// Loads the first candidate of `file` that exists and resolves its C function `entry`. The
// module stays loaded for the rest of the process.
inline ProgramModuleEntry LoadProgramModule(const char* file, const char* entry)
{
    ProgramModuleEntry found;
    const QStringList candidates = ProgramModuleCandidates(ProgramFolder(), QString::fromLatin1(file));
    for (const QString& candidate : candidates) {
        if (!QFileInfo::exists(candidate)) continue;
        QLibrary library(candidate);
        found.file = QDir::toNativeSeparators(candidate);
        found.entry = library.resolve(entry);
        found.status = found.entry ? ProgramModuleEntry::Status::Found : ProgramModuleEntry::Status::NotLoaded;
        if (!found.entry) found.detail = library.errorString();
        return found;
    }
    QStringList shown;
    for (const QString& candidate : candidates) shown << QDir::toNativeSeparators(candidate);
    found.detail = shown.join(QStringLiteral(", "));
    return found;
}
