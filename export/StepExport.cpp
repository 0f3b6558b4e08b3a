#include "StepExport.h"

#include "StepModule.h"

#include "files/SafeWrite.h"

#include <QCoreApplication>

StepExportResult StepFileBytes(const Parameters& p, const QString& fileName, QByteArray& bytes, QString& error)
{
    const StepWriter* writer = LoadStepWriter(error);
    if (writer == nullptr) return StepExportResult::ModuleMissing;
    return writer->fileBytes(p, fileName, bytes, error);
}

StepExportResult ExportStep(const Parameters& p, const QString& fileName, QString& error)
{
    QByteArray bytes;
    const StepExportResult made = StepFileBytes(p, fileName, bytes, error);
    if (made != StepExportResult::Written) return made;
    return WriteFileWhole(fileName, bytes, error) ? StepExportResult::Written : StepExportResult::NotWritten;
}

QString StepExportFailure(StepExportResult result, const QString& fileName, const QString& error)
{
    if (result == StepExportResult::ModuleMissing) return error;  // names the module and what is wrong with it
    if (result == StepExportResult::PartNotBuilt)
        return QCoreApplication::translate("StepExport", "Экспорт в STEP не выполнен, файл %1 не изменён: %2")
            .arg(fileName, error);
    return CannotWriteFile(fileName, error);
}
