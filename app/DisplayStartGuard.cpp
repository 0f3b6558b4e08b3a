#include "DisplayStartGuard.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage>& Held()
{
    static std::vector<HeldMessage> held;
    return held;
}

std::string DisplayReason()
{
    const QByteArray display = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty() && wayland.isEmpty())
        return "нет графического дисплея (переменная DISPLAY не задана)";
    return "нет связи с дисплеем «" + (display.isEmpty() ? wayland : display).toStdString() + "»";
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        PrintStartFailure(DisplayReason().c_str());
        std::_Exit(1);  // nothing of the half-built application is torn down
    }
    Held().push_back({type, context.category ? context.category : "", text});
}

}  // namespace

DisplayStartGuard::DisplayStartGuard() { previousHandler = qInstallMessageHandler(HoldOrEnd); }

void DisplayStartGuard::Passed()
{
    if (!active_) return;
    active_ = false;
    qInstallMessageHandler(previousHandler);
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

void PrintStartFailure(const char* reason)
{
    std::fprintf(stderr, "Не удалось запустить программу: %s\n", reason);
    std::fflush(stderr);
}
