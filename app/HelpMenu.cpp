#include "HelpMenu.h"

#include "pipes/PipeTable.h"

#include "materials/MaterialLibrary.h"
#include "platform/qt/ProgramCaption.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QUrl>

QStringList GuideCandidates(const QString& programFolder)
{
    const QDir folder(programFolder);
    return {folder.filePath(QStringLiteral("doc/guide.html")),
            QDir::cleanPath(folder.filePath(QStringLiteral("../share/doc/chord-transducer/guide.html")))};
}

QString FindGuide(const QString& programFolder)
{
    for (const QString& candidate : GuideCandidates(programFolder))
        if (QFileInfo(candidate).isFile()) return candidate;
    return {};
}

QString AboutTitle() { return QCoreApplication::translate("HelpMenu", "О программе"); }

QString AboutText()
{
    const auto line = [](const QString& label, const QString& value) {
        return QStringLiteral("<b>%1</b> %2<br>").arg(label.toHtmlEscaped(), value.toHtmlEscaped());
    };
    return QStringLiteral("<h3>%1</h3>").arg(ProgramCaption().toHtmlEscaped()) +
        line(QCoreApplication::translate("HelpMenu", "Версия:"), QStringLiteral(CHORD_VERSION)) +
        line(QCoreApplication::translate("HelpMenu", "Сборка:"), QStringLiteral(CHORD_BUILD)) +
        line(QCoreApplication::translate("HelpMenu", "Qt:"),
             QCoreApplication::translate("HelpMenu", "%1 (собрана с %2)")
                 .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR))) +
        line(QCoreApplication::translate("HelpMenu", "Open CASCADE:"), QStringLiteral(CHORD_OCC_VERSION)) +
        line(QCoreApplication::translate("HelpMenu", "Лицензия:"),
             QCoreApplication::translate("HelpMenu",
                                         "проприетарная, все права защищены; программу, её текстуры и библиотеку "
                                         "материалов можно использовать в том виде, в каком они поставляются")) +
        line(QCoreApplication::translate("HelpMenu", "Настройки:"), QDir::toNativeSeparators(QSettings().fileName())) +
        line(QCoreApplication::translate("HelpMenu", "Свои материалы:"),
             QDir::toNativeSeparators(MaterialLibrary::UserFilePath())) +
        line(QCoreApplication::translate("HelpMenu", "Свои типоразмеры труб:"),
             QDir::toNativeSeparators(PipeLibrary::UserFilePath()));
}

void OpenGuide(QWidget* parent)
{
    const QString guide = FindGuide(QCoreApplication::applicationDirPath());
    if (!guide.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(guide))) return;
    const QStringList places = GuideCandidates(QCoreApplication::applicationDirPath());
    QMessageBox::warning(
        parent, ProgramCaption(),
        guide.isEmpty()
            ? QCoreApplication::translate("HelpMenu", "Руководство не найдено; оно ищется здесь:\n%1")
                  .arg(places.join('\n'))
            : QCoreApplication::translate("HelpMenu", "Не удалось открыть руководство %1 в браузере").arg(guide));
}

void ShowAbout(QWidget* parent)
{
    QMessageBox box(QMessageBox::Information, AboutTitle(), AboutText(), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::RichText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}
