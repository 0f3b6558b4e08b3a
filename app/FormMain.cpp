#include "FormMain.h"

#include <QApplication>

int RunProgram(QApplication& app) { return app.exec(); }
