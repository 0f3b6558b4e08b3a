#include "FileNameBytes.h"

namespace {

// The length of the valid UTF-8 sequence at bytes[i], or 0 when none starts there.
int ValidSequence(const QByteArray& bytes, qsizetype i)
{
    const auto at = [&](qsizetype k) { return k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : 0u; };
    const unsigned lead = at(i);
    if (lead < 0x80) return 1;
    const auto continues = [&](qsizetype k, unsigned low = 0x80, unsigned high = 0xBF) {
        return at(k) >= low && at(k) <= high;
    };
    if (lead >= 0xC2 && lead <= 0xDF) return continues(i + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // No overlong forms (E0 80..9F) and no surrogates (ED A0..BF).
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return continues(i + 1, low, high) && continues(i + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return continues(i + 1, low, high) && continues(i + 2) && continues(i + 3) ? 4 : 0;
    }
    return 0;
}

bool IsEscapedByte(char16_t u) { return u >= 0xDC80 && u <= 0xDCFF; }

}  // namespace

QString FileNameFromBytes(const QByteArray& bytes)
{
    if (QByteArrayView(bytes).isValidUtf8()) return QString::fromUtf8(bytes);
    QString name;
    for (qsizetype i = 0; i < bytes.size();) {
        if (const int length = ValidSequence(bytes, i)) {
            name += QString::fromUtf8(bytes.constData() + i, length);
            i += length;
        } else {
            name += QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[i])));
            ++i;
        }
    }
    return name;
}

QByteArray FileNameBytes(const QString& name)
{
    QByteArray bytes;
    qsizetype start = 0;  // of the text not yet encoded
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name[i].unicode();
        // A lone low surrogate only: the second half of a pair is never one of these bytes.
        const bool paired = i > 0 && name[i - 1].isHighSurrogate();
        if (!IsEscapedByte(u) || paired) continue;
        bytes += QStringView(name).mid(start, i - start).toUtf8();
        bytes += char(u - 0xDC00);
        start = i + 1;
    }
    return bytes + QStringView(name).mid(start).toUtf8();
}
