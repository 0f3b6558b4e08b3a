// The command line as a shell user meets it, with no display: the forms that need none, and
// every failure as one line on standard error, a non-zero status and no output file.
#include "RunProgram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

TEST(CommandLine, HelpAndVersionNeedNoDisplay)
{
    const ProgramRun help = RunProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.errorLines.isEmpty()) << help.errorLines.join('\n').toStdString();
    for (const char* text : {"Usage: chord-transducer", "[PROJECT]", "--version", "Exit status"})
        EXPECT_TRUE(help.out.contains(text)) << text;

    const ProgramRun version = RunProgram({"-v"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QByteArray("chord-transducer " CHORD_VERSION "\n"));
}

struct Failure {
    QStringList arguments;  // "OUT" stands for the output file, which must not appear
    int status;
    QString says;           // part of the one error line
};

TEST(CommandLine, FailuresSayOneLineAndWriteNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString out = folder.filePath("out.txt");
    const Failure failures[] = {
        {{"--bogus"}, 2, "Unknown option 'bogus'"},
        {{"-o"}, 2, "Missing value after '-o'"},
        {{"--size", "10x10", "-o", "OUT"}, 2, "-o needs"},
        {{"one", "two"}, 2, "unexpected argument 'two'"},
    };
    for (const Failure& failure : failures) {
        QStringList arguments = failure.arguments;
        arguments.replaceInStrings("OUT", out);
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProgramRun run = RunProgram(arguments);
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.status, failure.status);
        ASSERT_EQ(run.errorLines.size(), 1) << run.errorLines.join('\n').toStdString();
        EXPECT_TRUE(run.errorLines[0].startsWith("chord-transducer: ")) << run.errorLines[0].toStdString();
        EXPECT_TRUE(run.errorLines[0].contains(failure.says)) << run.errorLines[0].toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(QFile::exists(out));
    }
}

}  // namespace
