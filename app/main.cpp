// Program start: the application object, the main window, the two editors, the message loop.
#include "FormMain.h"
#include "QtTranslations.h"
#include "StartMessages.h"
#include "platform/gl/GLSurfaceFormat.h"

#include <QApplication>
#include <QSurfaceFormat>

int main(int argc, char** argv)
{
    // One context format for the device, the panel and Qt's global share context, which
    // holds the textures they share.
    QSurfaceFormat::setDefaultFormat(ChordSurfaceFormat());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    HoldStartMessages();  // no usable display: one line on standard error, exit code 1
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("chord-transducer"));
    QCoreApplication::setApplicationName(QStringLiteral("chord-transducer"));
    LoadQtTranslations(app);
    return RunProgram(app);
}
