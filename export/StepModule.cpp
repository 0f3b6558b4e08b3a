#include "StepModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

// The running program's folder, also before (or without) an application object: tests call
// the export with none.
QString ProgramFolder()
{
    if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

}  // namespace

QStringList StepModuleCandidates(const QString& programFolder)
{
    const QString file = QString::fromLatin1(kStepModuleFile);
    return {QDir::cleanPath(programFolder + "/" + file),
            QDir::cleanPath(programFolder + "/../lib/chord-transducer/modules/" + file)};
}

const StepWriter* LoadStepWriter(QString& error)
{
    // Loaded once and never unloaded: Open CASCADE keeps state for the whole process.
    static const StepWriter* loaded = nullptr;
    if (loaded != nullptr) return loaded;

    const QStringList candidates = StepModuleCandidates(ProgramFolder());
    for (const QString& file : candidates) {
        if (!QFileInfo::exists(file)) continue;
        QLibrary library(file);
        const auto entry = reinterpret_cast<StepWriterEntry>(library.resolve(kStepWriterEntry));
        if (entry == nullptr) {
            error = QCoreApplication::translate("StepModule", "Модуль STEP не загружается: %1").arg(library.errorString());
            return nullptr;
        }
        const StepWriter* writer = entry();
        if (writer == nullptr || writer->abi != kStepWriterAbi || writer->parametersSize != sizeof(Parameters)) {
            error = QCoreApplication::translate("StepModule", "Модуль STEP %1 собран для другой версии программы")
                        .arg(QDir::toNativeSeparators(file));
            return nullptr;
        }
        loaded = writer;
        return loaded;
    }
    QStringList shown;
    for (const QString& file : candidates) shown << QDir::toNativeSeparators(file);
    error = QCoreApplication::translate("StepModule", "Модуль STEP не найден: %1").arg(shown.join(QStringLiteral(", ")));
    return nullptr;
}
