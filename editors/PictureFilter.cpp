#include "PictureFilter.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QStringList>

QString OpenPictureFilter()
{
    QStringList all;
    QStringList each;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const QString suffix = QString::fromLatin1(format).toLower();
        const QString pattern = QStringLiteral("*.") + suffix;
        if (all.contains(pattern)) continue;
        all << pattern;
        each << QStringLiteral("%1 (%2)").arg(suffix.toUpper(), pattern);
    }
    return QCoreApplication::translate("PictureFilter", "Все изображения (%1);;").arg(all.join(u' ')) +
        each.join(QStringLiteral(";;"));
}
