// Program start: the application object, the main window, the two editors, the message loop.
#include "FormMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    return RunProgram(app);
}
