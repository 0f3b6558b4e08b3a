#include "PipeList.h"

#include "files/OutsideText.h"

#include <QLocale>
#include <QStringList>

namespace {

// The fields of one line; false when a quote is left open.
bool SplitCsvLine(const QString& line, QStringList& fields)
{
    fields.clear();
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields << field.trimmed();
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field.trimmed();
    return !quoted;
}

std::optional<double> Millimetres(QString text)
{
    text.replace(',', '.');
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

}  // namespace

PipeList ParsePipeList(const QByteArray& csv)
{
    PipeList list;
    const QStringList lines = QString::fromUtf8(csv).split('\n');
    bool first = true;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString text = lines[n];
        if (text.endsWith('\r')) text.chop(1);
        if (n == 0 && text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        if (text.trimmed().isEmpty()) continue;
        const int line = int(n) + 1;
        const bool header = std::exchange(first, false);
        QStringList fields;
        const auto error = [&](const QString& reason) { list.errors.push_back({line, reason}); };
        if (!SplitCsvLine(text, fields)) {
            error("a quote is not closed");
            continue;
        }
        if (fields.size() < 3 || fields.size() > 4) {
            if (!header)
                error(QString("expected 3 or 4 fields (name, outer diameter, wall[, material]), found %1")
                          .arg(fields.size()));
            continue;
        }
        const std::optional<double> outer = Millimetres(fields[1]), wall = Millimetres(fields[2]);
        if (header && !outer) continue;
        ListedPipe pipe;
        pipe.line = line;
        pipe.name = fields[0];
        CutOutsideText(pipe.name);
        if (pipe.name.isEmpty()) {
            error("the pipe has no name");
            continue;
        }
        if (!outer || !(*outer > 0)) {
            error(QString("bad outer diameter '%1': expected millimetres above 0").arg(ShownOutsideText(fields[1])));
            continue;
        }
        if (!wall || !(*wall > 0) || !(*wall < *outer / 2)) {
            error(QString("bad wall '%1': expected millimetres above 0 and below the radius")
                      .arg(ShownOutsideText(fields[2])));
            continue;
        }
        pipe.outer = *outer;
        pipe.wall = *wall;
        if (fields.size() == 4) pipe.material = fields[3];
        list.pipes.push_back(pipe);
    }
    return list;
}
