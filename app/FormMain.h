#pragma once
class QApplication;
int RunProgram(QApplication& app);
