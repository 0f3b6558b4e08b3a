#include "StartMessages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

bool holding = false;
QtMessageHandler previousHandler = nullptr;

std::vector<HeldMessage>& Held()
{
    static std::vector<HeldMessage> held;
    return held;
}

// The lines of a failed start, made in the run's language before the application object that
// fails: its translators are not installed yet when it fails.
struct StartLines {
    QString failure;  // "Не удалось запустить программу: %1"
    QString display;  // why the display is not there
};

StartLines& Lines()
{
    static StartLines lines;
    return lines;
}

QString DisplayReason()
{
    const QString display = qEnvironmentVariable("DISPLAY"), wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty() && wayland.isEmpty())
        return QCoreApplication::translate("StartMessages", "нет графического дисплея (переменная DISPLAY не задана)");
    return QCoreApplication::translate("StartMessages", "нет связи с дисплеем «%1»")
        .arg(display.isEmpty() ? wayland : display);
}

QString FailureLine() { return QCoreApplication::translate("StartMessages", "Не удалось запустить программу: %1"); }

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt's own lines beside it (what it warned of, then the first line of its fatal message): a
        // display may be there and something else have failed.
        QStringList said;
        for (const HeldMessage& m : Held())
            if (m.type != QtDebugMsg && m.type != QtInfoMsg) said << m.text.simplified();
        said << text.section(u'\n', 0, 0).simplified();
        PrintStartFailure(Lines().display + QStringLiteral(" (Qt: %1)").arg(said.join(QStringLiteral("; "))));
        std::_Exit(1);  // nothing of the half-built application is torn down
    }
    Held().push_back({type, context.category ? context.category : "", text});
}

void StopHolding()
{
    if (!holding) return;
    holding = false;
    qInstallMessageHandler(previousHandler);
}

}  // namespace

void HoldStartMessages()
{
    if (holding) return;
    Lines() = {FailureLine(), DisplayReason()};
    holding = true;
    previousHandler = qInstallMessageHandler(Hold);
}

void InRunLanguage(int& argc, char** argv, const std::function<void()>& work)
{
    if (QCoreApplication::instance() != nullptr) return work();
    // An application object of a moment: each one made speaks the run's language (cli/RunLanguage.h).
    const QCoreApplication speaking(argc, argv);
    work();
}

void PassStartMessages()
{
    if (!holding) return;
    StopHolding();
    for (const HeldMessage& m : Held()) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }
    Held().clear();
}

bool PlatformShowsWindows()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QStringLiteral("offscreen") && platform != QStringLiteral("minimal");
}

void PrintStartFailure(const QString& reason)
{
    StopHolding();
    Held().clear();
    const QString line = Lines().failure.isEmpty() ? FailureLine() : Lines().failure;
    std::fprintf(stderr, "%s\n", line.arg(reason).toUtf8().constData());
    std::fflush(stderr);
}
