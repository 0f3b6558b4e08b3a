#include "PdfDrawing.h"

#include "SheetPainter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

QPageLayout SheetLayout(const Sheet& sheet)
{
    return QPageLayout(QPageSize(sheet.page == PageSize::A3 ? QPageSize::A3 : QPageSize::A4), QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void Paint(QPdfWriter& writer, const Sheet& sheet)
{
    QPainter painter(&writer);
    PaintSheet(painter, sheet, writer.resolution() / 25.4);
}

}  // namespace

QByteArray WriteSheetPdf(const Sheet& sheet, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("chord-transducer"));
        writer.setResolution(1200);
        writer.setPageLayout(SheetLayout(sheet));
        Paint(writer, sheet);
    }
    return bytes;
}
