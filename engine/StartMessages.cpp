#include "StartMessages.h"

#include <QCoreApplication>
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

bool holding = false;
QtMessageHandler previousHandler = nullptr;

std::vector<HeldMessage>& Held()
{
    static std::vector<HeldMessage> held;
    return held;
}

QString DisplayReason()
{
    const QString display = qEnvironmentVariable("DISPLAY"), wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty() && wayland.isEmpty())
        return QCoreApplication::translate("StartMessages", "нет графического дисплея (переменная DISPLAY не задана)");
    return QCoreApplication::translate("StartMessages", "нет связи с дисплеем «%1»")
        .arg(display.isEmpty() ? wayland : display);
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        PrintStartFailure(DisplayReason());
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
    holding = true;
    previousHandler = qInstallMessageHandler(Hold);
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
    std::fprintf(stderr, "%s\n",
                 QCoreApplication::translate("StartMessages", "Не удалось запустить программу: %1")
                     .arg(reason)
                     .toUtf8()
                     .constData());
    std::fflush(stderr);
}
