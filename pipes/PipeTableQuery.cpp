#include "PipeTableQuery.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// A standard's name as a query may write it: no case, no spaces, no marks.
QString StandardKey(const QString& standard)
{
    QString key;
    for (const QChar c : standard)
        if (!c.isSpace() && c != '-' && c != '.' && c != '_' && c != '/') key += c.toUpper();
    return key;
}

// A series as a query may write it: "Sch 40" and "40" are one, "SDR 11" and "11" too.
QString SeriesKey(const QString& series)
{
    QString key;
    for (const QChar c : series)
        if (!c.isSpace()) key += c == ',' ? QChar('.') : c.toUpper();
    for (const char* prefix : {"SCH", "SDR"})
        if (key.startsWith(QLatin1String(prefix)) && key.size() > qsizetype(qstrlen(prefix)))
            return key.mid(qsizetype(qstrlen(prefix)));
    return key;
}

bool SameSeries(const QString& asked, const QString& series)
{
    const QString a = SeriesKey(asked), b = SeriesKey(series);
    bool numberA = false, numberB = false;
    const double valueA = a.toDouble(&numberA), valueB = b.toDouble(&numberB);
    return numberA && numberB ? valueA == valueB : a == b;
}

struct Bound {
    QString prefix;
    double value = 0;
};

bool SameNominal(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b)); }

}  // namespace

PipeTableAnswer QueryPipeTable(const std::vector<PipeSize>& sizes, const QString& query)
{
    PipeTableAnswer answer;
    const auto fail = [&](const QString& error) {
        answer.error = error;
        answer.rows.clear();
        return answer;
    };
    const QStringList parts = query.split(':');
    if (parts.size() < 2 || parts.size() > 3 || parts[0].trimmed().isEmpty() || parts[1].trimmed().isEmpty())
        return fail(
            QStringLiteral("expected STANDARD:FROM-TO[:SERIES], such as EN10220:DN50-DN300:ALL, not '%1'").arg(query));

    // The standard, by its key.
    std::vector<const PipeSize*> ofStandard;
    QStringList standards;
    const QString wanted = StandardKey(parts[0]);
    for (const PipeSize& size : sizes) {
        if (!standards.contains(size.standard)) standards << size.standard;
        if (StandardKey(size.standard) == wanted) ofStandard.push_back(&size);
    }
    if (ofStandard.empty())
        return fail(QStringLiteral("unknown standard '%1'; the tables have: %2")
                        .arg(parts[0], standards.isEmpty() ? QStringLiteral("none") : standards.join(", ")));
    const QString standard = ofStandard.front()->standard;

    // The range: one dash between two sizes, or one size.
    const QStringList ends = parts[1].split('-');
    if (ends.size() > 2)
        return fail(QStringLiteral("'%1' is no range FROM-TO: write a fraction as 1/2, 1.5 or '1 1/2', not 1-1/2")
                        .arg(parts[1]));
    QString example;
    {
        QString prefix;
        double value = 0;
        NominalOf(ofStandard.front()->size, prefix, value);
        example = prefix + QString::number(value);
    }
    Bound bounds[2];
    for (int i = 0; i < 2; ++i) {
        const QString& end = ends[std::min<qsizetype>(i, ends.size() - 1)];
        if (!NominalOf(end, bounds[i].prefix, bounds[i].value))
            return fail(
                QStringLiteral("'%1' is no nominal size of %2, such as %3").arg(end.trimmed(), standard, example));
    }
    if (bounds[0].value > bounds[1].value)
        return fail(QStringLiteral("the range %1 runs backwards: the smaller size comes first").arg(parts[1]));

    // The series, when one is asked for.
    const QString series = parts.size() == 3 ? parts[2].trimmed() : QStringLiteral("ALL");
    const bool all = series.compare(QStringLiteral("ALL"), Qt::CaseInsensitive) == 0;
    if (series.isEmpty()) return fail(QStringLiteral("the series after the second ':' is empty; write ALL for all"));
    if (!all && std::none_of(ofStandard.begin(), ofStandard.end(), [&](const PipeSize* s) {
            return SameSeries(series, s->series);
        })) {
        QStringList known;
        for (const PipeSize* s : ofStandard)
            if (!known.contains(s->series)) known << s->series;
        return fail(QStringLiteral("%1 has no series '%2'; it has: ALL, %3").arg(standard, series, known.join(", ")));
    }

    bool prefixKnown[2] = {false, false};
    std::vector<std::pair<double, const PipeSize*>> found;
    for (const PipeSize* s : ofStandard) {
        QString prefix;
        double nominal = 0;
        if (!NominalOf(s->size, prefix, nominal)) continue;
        for (int i = 0; i < 2; ++i)
            if (prefix.compare(bounds[i].prefix, Qt::CaseInsensitive) == 0) prefixKnown[i] = true;
        const bool within = prefix.compare(bounds[0].prefix, Qt::CaseInsensitive) == 0 &&
            prefix.compare(bounds[1].prefix, Qt::CaseInsensitive) == 0 &&
            (nominal >= bounds[0].value || SameNominal(nominal, bounds[0].value)) &&
            (nominal <= bounds[1].value || SameNominal(nominal, bounds[1].value));
        if (within && (all || SameSeries(series, s->series))) found.emplace_back(nominal, s);
    }
    for (int i = 0; i < 2; ++i)
        if (!prefixKnown[i])
            return fail(QStringLiteral("%1 writes its sizes as %2, not '%3'")
                            .arg(standard, example, ends[std::min<qsizetype>(i, ends.size() - 1)].trimmed()));
    if (found.empty())
        return fail(QStringLiteral("%1 has no sizes from %2 to %3%4")
                        .arg(standard, ends.front().trimmed(), ends.back().trimmed(),
                             all ? QString() : QStringLiteral(" in series ") + series));
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [nominal, s] : found) answer.rows.push_back(*s);
    return answer;
}
