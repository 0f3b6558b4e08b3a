#include "OutsideText.h"

QString ShownOutsideText(const QString& text, int length)
{
    QString shown;
    const bool cut = text.size() > length;
    for (const QChar c : cut ? text.left(length) : text) {
        const char16_t u = c.unicode();
        if (u == u'\n') {
            shown += QStringLiteral("\\n");
        } else if (u == u'\r') {
            shown += QStringLiteral("\\r");
        } else if (u == u'\t') {
            shown += QStringLiteral("\\t");
        } else if (u < 0x20 || u == 0x7f) {
            shown += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        } else if (u >= 0x80 && u < 0xa0) {
            shown += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    return cut ? shown + QStringLiteral("…") : shown;
}

bool CutOutsideText(QString& text)
{
    if (text.size() <= MaxOutsideTextLength) return false;
    text.truncate(MaxOutsideTextLength);
    return true;
}
