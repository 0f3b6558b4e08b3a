#include "ReportPdfExport.h"

#include "platform/qt/ProgramCaption.h"
#include "report/pdf/ReportPdf.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSaveFile>

ReportPdfExport::ReportPdfExport(QWidget* parent)
{
    ChooseFile = [parent](QString& fileName) {
        const QString chosen = QFileDialog::getSaveFileName(parent, "Отчёт в PDF", fileName, "PDF (*.pdf)");
        if (chosen.isEmpty()) return false;
        fileName = chosen;
        return true;
    };
    ShowError = [parent](const QString& text) { QMessageBox::warning(parent, ProgramCaption(), text); };
}

bool ReportPdfExport::Save(const DesignRecord& record, const QImage& picture)
{
    QString fileName = fileName_;
    if (!ChooseFile(fileName)) return false;
    if (QFileInfo(fileName).suffix().compare("pdf", Qt::CaseInsensitive) != 0) fileName += ".pdf";
    fileName_ = fileName;
    return Write(fileName, record, picture);
}

bool ReportPdfExport::Write(const QString& fileName, const DesignRecord& record, const QImage& picture)
{
    const QByteArray bytes = WriteReportPdf(record, picture, QLocale().decimalPoint());
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
    ShowError(QString("Не удалось записать файл \"%1\": %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
    return false;
}
