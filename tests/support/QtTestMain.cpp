// Test entry point for tests that need a Qt application object.
#include <QApplication>
#include <QStandardPaths>
#include <QSurfaceFormat>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // A private, empty home for each test program: settings and user files written by one test
    // never reach another run, even when several test programs run at once.
    QTemporaryDir home;
    if (home.isValid()) qputenv("HOME", home.path().toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The program's names, as cli/main.cpp gives them: without an organisation Qt's settings are
    // kept in memory but their file is never written.
    QCoreApplication::setOrganizationName(QStringLiteral("chord-transducer"));
    QCoreApplication::setApplicationName(QStringLiteral("chord-transducer"));
    // Settings the program remembers go to a test location, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
