#include "ReportPdfExport.h"

#include "files/SafeWrite.h"
#include "report/pdf/ReportPdf.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>

ReportPdfExport::ReportPdfExport(QWidget* parent)
{
    ChooseFile = [parent](QString& fileName) {
        const QString chosen = QFileDialog::getSaveFileName(
            parent, QCoreApplication::translate("ReportPdfExport", "Отчёт в PDF"), fileName, "PDF (*.pdf)");
        if (chosen.isEmpty()) return false;
        fileName = chosen;
        return true;
    };
    Messages = std::make_shared<MessageBoxes>(parent);
}

bool ReportPdfExport::Save(const DesignRecord& record, const QImage& picture)
{
    // Until a record was saved, the project's own name beside it, else "Отчёт.pdf".
    QString fileName = fileName_;
    if (fileName.isEmpty()) {
        const QFileInfo project(QString::fromStdString(record.Origin.ProjectFile));
        fileName = record.Origin.ProjectFile.empty()
            ? QCoreApplication::translate("ReportPdfExport", "Отчёт.pdf")
            : project.dir().filePath(project.completeBaseName() + QStringLiteral(".pdf"));
    }
    if (!ChooseFile(fileName)) return false;
    if (QFileInfo(fileName).suffix().compare("pdf", Qt::CaseInsensitive) != 0) fileName += ".pdf";
    fileName_ = fileName;
    return Write(fileName, record, picture);
}

bool ReportPdfExport::Write(const QString& fileName, const DesignRecord& record, const QImage& picture)
{
    QString reason;
    if (WriteFileWhole(fileName, WriteReportPdf(record, picture, QLocale().decimalPoint()), reason)) {
        Messages->Information(FileSavedText(fileName));
        return true;
    }
    Messages->Error(CannotWriteFile(fileName, reason));
    return false;
}
