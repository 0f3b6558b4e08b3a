#include "ReportPdf.h"

#include "drawing/paint/SheetPainter.h"

#include "model/drawing/DrawingSheet.h"
#include "report/ReportTable.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <algorithm>

namespace {

QString Title() { return QCoreApplication::translate("ReportPdf", "Хордовый преобразователь: путь звука"); }
const QString PictureName = QStringLiteral("scene.png");
// The picture spans this much of the text's width, in the document's pixels; the rest of a
// second page is left to it.
constexpr int PictureWidth = 520;

QString Html(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// Every table has the same columns, so the values stand at one x on the whole page: the label,
// three value columns (x, y, z of a point; one value spans all three), the unit.
// Warnings that leave the path valid, in amber like the status note's.
constexpr const char* AdvisoryColour = "#b36b00";
constexpr int LabelWidth = 58, ValueWidth = 11, UnitWidth = 9;  // percent of the text's width

QString Cell(const QString& html, const char* align = "left", int span = 1, int width = 0)
{
    return QStringLiteral("<td align=\"%1\" colspan=\"%2\"%3>%4</td>")
        .arg(align)
        .arg(span)
        .arg(width > 0 ? QStringLiteral(" width=\"%1%\"").arg(width) : QString())
        .arg(html);
}

// A section of points and directions heads its values with x, y, z.
QString AxesRow()
{
    QString row = Cell(QString(), "left", 1, LabelWidth);
    for (const char* axis : {"x", "y", "z"}) row += Cell(QString::fromLatin1(axis), "right", 1, ValueWidth);
    return "<tr>" + row + Cell(QString(), "left", 1, UnitWidth) + "</tr>";
}

QString Number(double value, int decimals, const QString& decimalPoint)
{
    return QString::fromStdString(FormatFixed(value, decimals, decimalPoint.toStdString()));
}

// One table per section: label, one value or x, y, z, unit. Reasons a path fails stand in red
// under the section's rows as whole lines.
QString SectionHtml(const ReportSection& section, const QString& decimalPoint)
{
    const bool vectors = std::any_of(section.Rows.begin(), section.Rows.end(),
                                     [](const ReportRow& row) { return row.kind == ReportRow::Kind::Vector; });
    QString rows = vectors ? AxesRow() : QString();
    QString reasons;
    for (const ReportRow& row : section.Rows) {
        QString values;
        switch (row.kind) {
        case ReportRow::Kind::Number:
            values = Cell(Number(row.Values[0], row.Decimals, decimalPoint), "right", 3, 3 * ValueWidth);
            break;
        case ReportRow::Kind::Vector:
            for (int i = 0; i < 3; ++i)
                values += Cell(Number(row.Values[i], row.Decimals, decimalPoint), "right", 1, ValueWidth);
            break;
        case ReportRow::Kind::Text:
            values = Cell(Html(row.Text), "left", 3, 3 * ValueWidth);
            break;
        case ReportRow::Kind::Flag:
            values = Cell(QStringLiteral("<b style=\"color:%1\">%2</b>")
                              .arg(row.Flag           ? "#006000"
                                       : row.Advisory ? AdvisoryColour
                                                      : "#c00000",
                                   Html(FlagText(row.Flag))),
                          "left", 3, 3 * ValueWidth);
            break;
        case ReportRow::Kind::List:
            for (const auto& item : row.Items)
                reasons += QStringLiteral("<p style=\"color:%1\">%2: %3</p>")
                               .arg(row.Advisory ? AdvisoryColour : "#c00000", Html(row.Label), Html(item.second));
            continue;
        case ReportRow::Kind::None:
            values = Cell(QString::fromUtf8(NoValueText), "right", 3, 3 * ValueWidth);
            break;
        }
        rows += "<tr>" + Cell(Html(row.Label), "left", 1, LabelWidth) + values +
            Cell(Html(row.Unit), "left", 1, UnitWidth) + "</tr>";
    }
    return QStringLiteral("<h3>%1</h3><table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">%2</table>%3")
        .arg(Html(section.Title), rows, reasons);
}

// Sections are kept whole: a table (the picture is one too) that would run over a page's end
// starts on the next page, its heading with it.
void KeepTablesOnOnePage(QTextDocument& document)
{
    const double pageHeight = document.pageSize().height();
    for (int pass = 0; pass < 64; ++pass) {
        bool moved = false;
        for (QTextFrame* frame : document.rootFrame()->childFrames()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            if (!table) continue;
            const QRectF box = document.documentLayout()->frameBoundingRect(table);
            if (int(box.top() / pageHeight) == int((box.bottom() - 1) / pageHeight)) continue;
            QTextBlock heading = document.findBlock(table->firstPosition()).previous();
            if (!heading.isValid() || heading.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;  // a table longer than a page cannot be helped
            QTextBlockFormat format;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(heading).mergeBlockFormat(format);
            moved = true;
            break;
        }
        if (!moved) return;
    }
}

}  // namespace

QByteArray WriteReportPdf(const DesignRecord& record, const QImage& picture, const QString& decimalPoint)
{
    QString body = QStringLiteral("<h2>%1</h2>").arg(Title());
    for (const ReportSection& section : DesignTable(record)) body += SectionHtml(section, decimalPoint);
    QTextDocument document;
    if (!picture.isNull()) {
        document.addResource(QTextDocument::ImageResource, QUrl(PictureName), picture);
        body += QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"0\"><tr><td><img src=\"%2\" "
                               "width=\"%3\"></td></tr></table>")
                    .arg(QCoreApplication::translate("ReportPdf", "Вид сцены"))
                    .arg(PictureName)
                    .arg(PictureWidth);
    }
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(7.5);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(QStringLiteral("h2 { font-size: 13pt; } h3 { font-size: 9pt; margin-top: 6px; "
                                                 "margin-bottom: 2px; } p { margin: 0; } td { padding: 0 4px; }"));
    document.setHtml(QStringLiteral("<html><body>%1</body></html>").arg(body));
    // The page's text area in the document's units (points at 96 per inch, as Qt lays a
    // document out): A4 less 15 mm at the sides, 12 at the top and the strip at the foot.
    constexpr double PixelsPerMillimetre = 96 / 25.4;
    constexpr double Left = 15, Top = 12, Width = 180, Height = 297 - Top - RecordStripHeight;
    document.setPageSize(QSizeF(Width * PixelsPerMillimetre, Height * PixelsPerMillimetre));
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setMargin(0);
    document.rootFrame()->setFrameFormat(root);
    KeepTablesOnOnePage(document);

    // The record's pages, each with the document's strip at its foot, then the drawing on A3
    // as the last sheet.
    const int textPages = document.pageCount();
    const int pages = textPages + 1;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(Title());
        writer.setCreator(QStringLiteral("chord-transducer ") + QString::fromStdString(record.Origin.ProgramVersion));
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Millimeter));
        const double k = writer.resolution() / 25.4;  // the writer's units per millimetre
        const QSizeF page = document.pageSize();
        QPainter painter(&writer);
        for (int i = 0; i < textPages; ++i) {
            if (i > 0) writer.newPage();
            painter.save();
            painter.translate(Left * k, Top * k);
            painter.scale(k / PixelsPerMillimetre, k / PixelsPerMillimetre);
            painter.translate(0, -i * page.height());
            document.drawContents(&painter, QRectF(QPointF(0, i * page.height()), page));
            painter.restore();
            PaintSheet(painter, RecordPageStrip(record.Document, i + 1, pages), k);
        }
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Millimeter));
        writer.newPage();
        SheetOptions options;
        options.decimalPoint = decimalPoint.toStdString();
        options.sheetNumber = std::to_string(pages) + "/" + std::to_string(pages);
        PaintSheet(painter, MakeDrawingSheet(record.Store, record.Document, options), k);
    }
    return bytes;
}
