#include "ReportPdf.h"

#include "report/ReportTable.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace {

QString Title() { return QCoreApplication::translate("ReportPdf", "Хордовый преобразователь: путь звука"); }
const QString PictureName = QStringLiteral("scene.png");
// The picture spans this much of the text's width, in the document's pixels; the rest of a
// second page is left to it.
constexpr int PictureWidth = 520;

QString Html(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

QString Cell(const QString& html, const char* align = "left", int span = 1)
{
    return QStringLiteral("<td align=\"%1\" colspan=\"%2\">%3</td>").arg(align).arg(span).arg(html);
}

QString Number(double value, int decimals, const QString& decimalPoint)
{
    return QString::fromStdString(FormatFixed(value, decimals, decimalPoint.toStdString()));
}

// One table per section: label, one value or x, y, z, unit. Reasons a path fails stand in red
// under the section's rows as whole lines.
QString SectionHtml(const ReportSection& section, const QString& decimalPoint)
{
    QString rows;
    QString reasons;
    for (const ReportRow& row : section.Rows) {
        QString values;
        switch (row.kind) {
        case ReportRow::Kind::Number:
            values = Cell(Number(row.Values[0], row.Decimals, decimalPoint), "right", 3);
            break;
        case ReportRow::Kind::Vector:
            for (int i = 0; i < 3; ++i) values += Cell(Number(row.Values[i], row.Decimals, decimalPoint), "right");
            break;
        case ReportRow::Kind::Text:
            values = Cell(Html(row.Text), "left", 3);
            break;
        case ReportRow::Kind::Flag:
            values = Cell(QStringLiteral("<b style=\"color:%1\">%2</b>")
                              .arg(row.Flag ? "#006000" : "#c00000", Html(FlagText(row.Flag))),
                          "left", 3);
            break;
        case ReportRow::Kind::List:
            for (const auto& item : row.Items)
                reasons +=
                    QStringLiteral("<p style=\"color:#c00000\">%1: %2</p>").arg(Html(row.Label), Html(item.second));
            continue;
        case ReportRow::Kind::None:
            values = Cell(QString::fromUtf8(NoValueText), "right", 3);
            break;
        }
        rows += "<tr>" + Cell(Html(row.Label)) + values + Cell(Html(row.Unit)) + "</tr>";
    }
    return QStringLiteral("<h3>%1</h3><table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">%2</table>%3")
        .arg(Html(section.Title), rows, reasons);
}

}  // namespace

QByteArray WriteReportPdf(const DesignRecord& record, const QImage& picture, const QString& decimalPoint)
{
    QString body = QStringLiteral("<h2>%1</h2>").arg(Title());
    for (const ReportSection& section : DesignTable(record)) body += SectionHtml(section, decimalPoint);
    QTextDocument document;
    if (!picture.isNull()) {
        document.addResource(QTextDocument::ImageResource, QUrl(PictureName), picture);
        body += QStringLiteral("<h3>%1</h3><p><img src=\"%2\" width=\"%3\"></p>")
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

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(Title());
        writer.setCreator(QStringLiteral("chord-transducer ") + QString::fromStdString(record.Origin.ProgramVersion));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 12, 15, 12),
                                         QPageLayout::Millimeter));
        document.print(&writer);
    }
    return bytes;
}
