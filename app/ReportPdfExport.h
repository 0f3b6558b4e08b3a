#pragma once
// "Отчёт в PDF..." of the File menu: the design record with the picture as the panel shows it,
// written to a PDF file the user names.
#include "editors/UserMessages.h"
#include "report/DesignRecord.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

class ReportPdfExport {
public:
    explicit ReportPdfExport(QWidget* parent);

    // Asks for the file (proposing the project's name with ".pdf", then the last one chosen)
    // and writes the record and the picture to it; false when the user
    // cancels or the file cannot be written (the user is told why).
    bool Save(const DesignRecord& record, const QImage& picture);
    // Writes through a temporary file, so a failure leaves any earlier file as it was.
    bool Write(const QString& fileName, const DesignRecord& record, const QImage& picture);

    // The save dialog: gets the proposed name, returns false on cancel, else the chosen name.
    std::function<bool(QString& fileName)> ChooseFile;
    // Tells the user that the file was written, or why it could not be.
    std::shared_ptr<UserMessages> Messages;

private:
    QString fileName_;  // the last one chosen
};
