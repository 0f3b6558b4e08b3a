// "Справка": the texts of "О программе" and where "Руководство" finds the user guide.
#include "pipes/PipeTable.h"

#include "app/HelpMenu.h"
#include "app/MainWindow.h"
#include "materials/MaterialLibrary.h"
#include "platform/RecordingDevice.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

QString PlainText(const QString& richText)
{
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

TEST(HelpMenu, AboutNamesVersionBuildLibrariesLicenceAndTheUsersFiles)
{
    const QString text = PlainText(AboutText());
    EXPECT_EQ(AboutTitle(), "О программе");
    struct Line {
        const char* label;
        QString value;
    };
    const Line lines[] = {
        {"Версия:", QStringLiteral(CHORD_VERSION_EXPECTED)},
        {"Сборка:", QString()},
        {"Qt:", QString::fromLatin1(qVersion())},
        {"Open CASCADE:", QStringLiteral(OCC_VERSION_EXPECTED)},
        {"Лицензия:", "проприетарная"},
        {"Настройки:", QDir::toNativeSeparators(QSettings().fileName())},
        {"Свои материалы:", QDir::toNativeSeparators(MaterialLibrary::UserFilePath())},
        {"Свои типоразмеры труб:", QDir::toNativeSeparators(PipeLibrary::UserFilePath())},
    };
    for (const Line& line : lines) {
        const QString label = QString::fromUtf8(line.label);
        const qsizetype at = text.indexOf(label);
        ASSERT_GE(at, 0) << line.label << "\n" << text.toStdString();
        const QString rest = text.mid(at + label.size()).section('\n', 0, 0).trimmed();
        EXPECT_FALSE(rest.isEmpty()) << line.label;
        if (!line.value.isEmpty()) {
            EXPECT_TRUE(rest.startsWith(line.value)) << line.label << " " << rest.toStdString();
        }
    }
}

TEST(HelpMenu, GuideIsFoundInTheBuildTreeAndInTheInstalledTree)
{
    // The build makes it beside the program, as it makes it beside this test.
    EXPECT_EQ(FindGuide(QCoreApplication::applicationDirPath()),
              QDir(QCoreApplication::applicationDirPath()).filePath("doc/guide.html"));

    QTemporaryDir root;
    const QString bin = root.filePath("usr/bin");
    EXPECT_EQ(FindGuide(bin), QString()) << "nowhere yet";
    const QString installed = root.filePath("usr/share/doc/chord-transducer/guide.html");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(installed).path()));
    QFile file(installed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(FindGuide(bin), installed);
}

TEST(HelpMenu, TheMenuBarHoldsTheGuideAndAbout)
{
    MainWindow form([] { return std::unique_ptr<d3d::Direct3D>(new d3d::RecordingDirect3D); });
    QMenu* help = nullptr;
    for (QAction* action : form.menuBar()->actions())
        if (action->menu() && action->text().remove('&') == "Справка") help = action->menu();
    ASSERT_NE(help, nullptr);
    QStringList texts;
    for (QAction* action : help->actions()) texts << action->text().remove('&');
    EXPECT_EQ(texts, (QStringList{"Руководство", "О программе"}));
    EXPECT_EQ(help->actions().constFirst()->shortcut(), QKeySequence(Qt::Key_F1));
}

}  // namespace
