#pragma once
// The program's modules: parts it loads only when a run needs them (the STEP writer, the
// window). Each is found like the data folder: beside the program (a build tree), then in
// ../lib/chord-transducer/modules relative to it (an installed tree). Header-only and Qt Core
// only, so the program's executable can load them.
//
// A module is checked before it is mapped: a truncated or damaged file would end the process
// with SIGBUS when a page beyond its end is touched, so its size and SHA-1, which the build
// records beside it in MODULE.sum ("SIZE SHA1" on one line), must match. Every symbol is bound
// at load, so a missing one is the loader's error now, not the dynamic linker's exit 127 later.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <dlfcn.h>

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

// The file the build records a module's size and checksum in.
inline QString ProgramModuleSumFile(const QString& module) { return module + QStringLiteral(".sum"); }

// The record's line for a module's bytes: "SIZE SHA1".
inline QByteArray ProgramModuleSum(const QByteArray& bytes)
{
    return QByteArray::number(bytes.size()) + ' ' + QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

// Why the module's file is not the one the build made; empty when it is.
inline QString ProgramModuleFileProblem(const QString& module)
{
    QFile record(ProgramModuleSumFile(module));
    if (!record.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("ProgramModule", "нет записи о размере и контрольной сумме модуля (%1)")
            .arg(QDir::toNativeSeparators(record.fileName()));
    const QList<QByteArray> recorded = record.readLine(256).trimmed().split(' ');
    QFile file(module);
    if (recorded.size() != 2 || !file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("ProgramModule", "файл модуля или запись о нём не читается");
    if (QByteArray::number(file.size()) != recorded[0])
        return QCoreApplication::translate("ProgramModule", "файл модуля повреждён: %1 байт, а при сборке было %2")
            .arg(file.size())
            .arg(recorded[0]);
    if (ProgramModuleSum(file.readAll()).split(' ').value(1) != recorded[1])
        return QCoreApplication::translate("ProgramModule",
                                           "файл модуля повреждён: контрольная сумма не та, что записана при сборке");
    return {};
}

struct ProgramModuleEntry {
    enum class Status { Found, Missing, NotLoaded };
    Status status = Status::Missing;
    QFunctionPointer entry = nullptr;  // for Found
    QString file;  // the module's file, for Found and NotLoaded
    QString detail;  // Missing: the candidates, comma-separated; NotLoaded: the reason, the loader's own if it has one
};

// Loads the first candidate of `file` that exists and resolves its C function `entry`. The
// module stays loaded for the rest of the process.
inline ProgramModuleEntry LoadProgramModule(const char* file, const char* entry)
{
    ProgramModuleEntry found;
    const QStringList candidates = ProgramModuleCandidates(ProgramFolder(), QString::fromLatin1(file));
    for (const QString& candidate : candidates) {
        if (!QFileInfo::exists(candidate)) continue;
        found.file = QDir::toNativeSeparators(candidate);
        found.status = ProgramModuleEntry::Status::NotLoaded;
        found.detail = ProgramModuleFileProblem(candidate);
        if (!found.detail.isEmpty()) return found;
        const auto loaderMessage = [] {
            const char* message = ::dlerror();
            return message ? QString::fromLocal8Bit(message)
                           : QCoreApplication::translate("ProgramModule", "загрузчик не назвал причину");
        };
        ::dlerror();
        void* library = ::dlopen(QFile::encodeName(candidate).constData(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            found.detail = loaderMessage();
            return found;
        }
        found.entry = reinterpret_cast<QFunctionPointer>(::dlsym(library, entry));
        if (found.entry == nullptr) {
            found.detail = loaderMessage();
            return found;
        }
        found.status = ProgramModuleEntry::Status::Found;
        return found;
    }
    QStringList shown;
    for (const QString& candidate : candidates) shown << QDir::toNativeSeparators(candidate);
    found.detail = shown.join(QStringLiteral(", "));
    return found;
}
