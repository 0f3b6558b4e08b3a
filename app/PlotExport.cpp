#include "PlotExport.h"

#include "files/SafeWrite.h"
#include "report/ReportTable.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QWidget>

namespace {

const QString CsvFilter = "CSV (*.csv)";
const QString JsonFilter = "JSON (*.json)";
const QString PngFilter = "PNG (*.png)";
const QString SvgFilter = "SVG (*.svg)";

}  // namespace

FileChooser SaveFileDialog(QWidget* parent)
{
    return [parent](QString& fileName, const QString& filters, QString& selectedFilter) {
        const QString chosen = QFileDialog::getSaveFileName(
            parent, QCoreApplication::translate("PlotExport", "Сохранить"), fileName, filters, &selectedFilter);
        if (chosen.isEmpty()) return false;
        fileName = chosen;
        return true;
    };
}

QString LocalNumber(double value, int decimals)
{
    return QString::fromStdString(FormatFixed(value, decimals, QString(QLocale().decimalPoint()).toStdString()));
}

bool ChooseTableFile(const FileChooser& choose, QString& fileName, bool json)
{
    QString name = fileName;
    QString filter = json && QFileInfo(name).suffix().toLower() == "json" ? JsonFilter : CsvFilter;
    if (!choose(name, json ? CsvFilter + ";;" + JsonFilter : CsvFilter, filter)) return false;
    if (QFileInfo(name).suffix().isEmpty()) name += json && filter == JsonFilter ? ".json" : ".csv";
    fileName = name;
    return true;
}

bool ChoosePlotFile(const FileChooser& choose, QString& fileName, QString& filter)
{
    QString name = fileName;
    QString selected = filter;
    if (!choose(name, PngFilter + ";;" + SvgFilter, selected)) return false;
    // The extension decides the format; a name without a known one gets that of the chosen filter.
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix != "png" && suffix != "svg") name += selected == SvgFilter ? ".svg" : ".png";
    fileName = name;
    filter = QFileInfo(name).suffix().toLower() == "svg" ? SvgFilter : PngFilter;
    return true;
}

QString PngFileFilter() { return PngFilter; }

bool SaveFileBytes(const QString& fileName, const QByteArray& bytes, UserMessages& messages)
{
    QString reason;
    if (WriteFileWhole(fileName, bytes, reason)) {
        messages.Information(FileSavedText(fileName));
        return true;
    }
    messages.Error(CannotWriteFile(fileName, reason));
    return false;
}

bool SavePlotPicture(QWidget* plots, const QString& fileName, const QString& title, UserMessages& messages)
{
    const QSize size = plots->size();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    if (QFileInfo(fileName).suffix().toLower() == "svg") {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(title);
        QPainter painter(&svg);
        plots->render(&painter);
        drawn = painter.end();
    } else {
        QImage image(size * 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        QPainter painter(&image);
        plots->render(&painter);
        painter.end();
        drawn = image.save(&buffer, "PNG");
    }
    QString reason = QCoreApplication::translate("PlotExport", "не удалось нарисовать график");
    if (drawn && WriteFileWhole(fileName, bytes, reason)) return true;
    messages.Error(CannotWriteFile(fileName, reason));
    return false;
}

SaveButtons MakeSaveButtons(QWidget* parent, const QString& tableTip)
{
    SaveButtons buttons;
    buttons.table = new QPushButton(QCoreApplication::translate("PlotExport", "Сохранить таблицу..."), parent);
    buttons.table->setObjectName("SaveTableButton");
    buttons.table->setToolTip(tableTip);
    buttons.plot = new QPushButton(QCoreApplication::translate("PlotExport", "Сохранить график..."), parent);
    buttons.plot->setObjectName("SavePlotButton");
    buttons.plot->setToolTip(QCoreApplication::translate("PlotExport", "Сохранить графики в файл PNG или SVG"));
    buttons.row = new QHBoxLayout;
    buttons.row->addStretch(1);
    buttons.row->addWidget(buttons.table);
    buttons.row->addWidget(buttons.plot);
    return buttons;
}
