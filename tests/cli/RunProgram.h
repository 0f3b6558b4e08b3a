#pragma once
// Runs the program in a child process and collects what a shell user sees.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ProgramRun {
    int status = -1;
    bool crashed = false;
    QByteArray out;
    QStringList errorLines;
};

// Without a display unless withDisplay: no DISPLAY, WAYLAND_DISPLAY or platform choice.
// `program` is the built program unless a test runs a copy of it.
inline ProgramRun RunProgram(const QStringList& arguments, bool withDisplay = false,
                             const QProcessEnvironment& base = QProcessEnvironment::systemEnvironment(),
                             const QString& program = QStringLiteral(PROGRAM))
{
    QProcessEnvironment environment = base;
    if (!withDisplay) {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(-1);
    ProgramRun run;
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    run.errorLines = errors.split('\n', Qt::SkipEmptyParts);
    return run;
}
