// The program started where no window can be shown: one Russian line on standard error and
// exit code 1, neither Qt's English abort nor a message box that nobody can close.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

namespace {

struct Outcome {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString errors;
};

// Runs the program with no display at all and the given platform (empty: Qt's default).
Outcome StartWithoutDisplay(const QString& platform)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    if (!platform.isEmpty()) environment.insert("QT_QPA_PLATFORM", platform);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PROGRAM_FILE), {});
    Outcome outcome;
    // The deadline only stops a program that hangs; the result does not depend on it.
    if (!program.waitForFinished(120000)) {
        program.kill();
        program.waitForFinished();
        outcome.errors = QStringLiteral("still running after two minutes");
        return outcome;
    }
    outcome.status = program.exitStatus();
    outcome.code = program.exitCode();
    outcome.errors = QString::fromUtf8(program.readAllStandardError());
    return outcome;
}

TEST(StartWithoutDisplay, OneRussianLineAndExitCodeOne)
{
    for (const QString& platform :
         {QString(), QStringLiteral("xcb"), QStringLiteral("offscreen"), QStringLiteral("minimal")}) {
        SCOPED_TRACE(platform.toStdString());
        const Outcome outcome = StartWithoutDisplay(platform);
        EXPECT_EQ(outcome.status, QProcess::NormalExit) << outcome.errors.toStdString();
        EXPECT_EQ(outcome.code, 1) << outcome.errors.toStdString();
        EXPECT_TRUE(outcome.errors.startsWith(QStringLiteral("Не удалось запустить программу: ")))
            << outcome.errors.toStdString();
        EXPECT_TRUE(outcome.errors.endsWith(u'\n'));
        EXPECT_EQ(outcome.errors.count(u'\n'), 1) << outcome.errors.toStdString();
    }
}

}  // namespace
