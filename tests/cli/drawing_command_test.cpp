// --drawing run as a shell user runs it, with no display: the format from the file's name or
// --format, the standard output, the sheet's size, the project's document on the sheet, the
// decimal mark of the run's language, and the command lines it refuses.
#include "RunProgram.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct DrawingCommand : ::testing::Test {
    QTemporaryDir folder;
    QString project = folder.filePath("project.chordproj");

    DrawingCommand()
    {
        QFile file(project);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"format": "chord-transducer-project", "version": "1.1", "project": {},
                      "document": {"title": "Преобразователь ПХ-48", "number": "АБВГ.123456.001",
                                   "designed": "Иванов", "notes": "Кромки притупить"}})");
    }
    static QByteArray Read(const QString& name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The PDF's text, as pdftotext reads it.
    static QString PdfText(const QString& pdf)
    {
        QProcess process;
        process.start("pdftotext", {"-layout", pdf, "-"});
        process.waitForFinished(-1);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

TEST_F(DrawingCommand, TheFilesNameOrFormatChoosesWhatIsWritten)
{
    struct Case {
        QStringList arguments;
        QByteArray start;
    };
    const QString svg = folder.filePath("d.svg"), dxf = folder.filePath("d.dxf"), pdf = folder.filePath("d.pdf");
    const Case cases[] = {
        {{"-o", svg}, "<?xml"},
        {{"-o", dxf}, "0\nSECTION"},
        {{"-o", pdf}, "%PDF"},
        {{"-o", folder.filePath("d.out"), "--format", "svg"}, "<?xml"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunProgram(QStringList{"--drawing", project} + c.arguments);
        EXPECT_EQ(run.status, 0) << run.errorLines.join('\n').toStdString();
        EXPECT_TRUE(run.errorLines.isEmpty()) << run.errorLines.join('\n').toStdString();
        EXPECT_TRUE(Read(c.arguments[1]).startsWith(c.start)) << c.arguments.join(' ').toStdString();
    }
    // The standard output: PDF unless --format says otherwise.
    EXPECT_TRUE(RunProgram({"--drawing", project, "-o", "-"}).out.startsWith("%PDF"));
    EXPECT_TRUE(RunProgram({"--drawing", project, "-o", "-", "--format", "dxf"}).out.startsWith("0\nSECTION"));
}

TEST_F(DrawingCommand, TheSheetCarriesTheDocumentInTheRunsLanguage)
{
    const QString pdf = folder.filePath("d.pdf");
    ASSERT_EQ(RunProgram({"--drawing", project, "-o", pdf, "--lang", "ru"}).status, 0);
    const QString text = PdfText(pdf);
    for (const char* expected :
         {"Преобразователь ПХ-48", "АБВГ.123456.001", "Иванов", "Кромки притупить", "Масштаб", "21,07", "Ø48"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();

    const QByteArray svg = RunProgram({"--drawing", project, "-o", "-", "--format", "svg", "--lang", "en"}).out;
    EXPECT_TRUE(svg.contains(">21.07</text>"));
    EXPECT_TRUE(svg.contains(">Scale</text>"));
    EXPECT_TRUE(svg.contains(R"(width="420mm" height="297mm")"));
    const QByteArray a4 = RunProgram({"--drawing", project, "-o", "-", "--format", "svg", "--page", "a4"}).out;
    EXPECT_TRUE(a4.contains(R"(width="297mm" height="210mm")"));
}

TEST_F(DrawingCommand, RefusesWhatItCannotWrite)
{
    struct Case {
        QStringList arguments;
        const char* error;
        int status;
    };
    const Case cases[] = {
        {{"--drawing", project, "-o", "d.png"}, "cannot tell the drawing's format from 'd.png'", 2},
        {{"--drawing", project, "-o", "d.pdf", "--format", "png"}, "unknown drawing format 'png'", 2},
        {{"--drawing", project, "-o", "d.pdf", "--page", "a2"}, "bad page 'a2'", 2},
        {{"--drawing", project}, "--drawing needs -o", 2},
        {{"--report", project, "--page", "a4"}, "--page is not used with --report", 2},
        {{"--drawing", folder.filePath("none.chordproj"), "-o", folder.filePath("d.svg")}, "none.chordproj", 1},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunProgram(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
        ASSERT_FALSE(run.errorLines.isEmpty()) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.errorLines.first().contains(c.error)) << run.errorLines.first().toStdString();
    }
    EXPECT_FALSE(QFile::exists(folder.filePath("d.svg")));
}

}  // namespace
