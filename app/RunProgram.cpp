#include "RunProgram.h"

#include "MainWindow.h"
#include "pipes/PipeTable.h"

#include "editors/ProjectEditor.h"
#include "editors/SceneEditor.h"
#include "engine/DisplayLoss.h"
#include "engine/OpenGLSetup.h"
#include "engine/StartMessages.h"
#include "materials/MaterialLibrary.h"
#include "platform/qt/ProgramCaption.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>

#include <memory>

int RunProgram(const CommandRequest& request, int& argc, char** argv)
{
    PrepareOpenGL();
    // No usable display: one line on standard error, exit code 1, also when it goes away while
    // the application object is being made.
    InRunLanguage(argc, argv, [] {
        HoldStartMessages();
        GuardDisplayLossFromStart();
    });
    QApplication app(argc, argv);
    GuardDisplayLoss();
    // The installed desktop entry and icon name the window to the desktop.
    QGuiApplication::setDesktopFileName("chord-transducer");
    QApplication::setWindowIcon(QIcon::fromTheme("chord-transducer"));

    app.setQuitOnLastWindowClosed(false);  // the main window's close ends the program
    // A display lost since the start ends here, before the OpenGL library meets the dead connection.
    if (const QString lost = DisplayLossReason(); !lost.isEmpty()) {
        PrintStartFailure(lost);
        return 1;
    }
    auto mainForm = std::make_unique<MainWindow>(FrameLoop::OpenGL());
    if (!mainForm->Start()) {
        if (!PlatformShowsWindows()) {
            PrintStartFailure(
                QCoreApplication::translate("RunProgram", "нет OpenGL, а платформа «%1» не показывает окон")
                    .arg(app.platformName()));
            return 1;
        }
        PassStartMessages();
        QMessageBox box(QMessageBox::NoIcon, ProgramCaption(), "Error initializing Direct3D...", QMessageBox::Ok);
        box.exec();
        return 1;
    }
    GuardDisplayLoss();  // again: the OpenGL integration installs Xlib's handler of its own
    PassStartMessages();
    MainWindow* form = mainForm.get();
    MaterialLibrary materials;
    materials.Load(MaterialLibrary::ShippedFilePath(), MaterialLibrary::UserFilePath());
    auto* projectEditor = new ProjectEditor(&form->Loop().Textures());
    projectEditor->SetMaterialLibrary(&materials);
    PipeLibrary pipes;
    pipes.Load(PipeLibrary::ShippedFilePath(), PipeLibrary::UserFilePath());
    projectEditor->SetPipeLibrary(&pipes);
    mainForm->SetEditors(projectEditor, new SceneEditor);

    // A project named on the command line opens at start.
    if (!request.project.isEmpty()) mainForm->Project().OpenProjectAtStart(request.project);
    mainForm->PlaceAtStart();
    mainForm->show();
    mainForm->ReopenWindows();
    // A library file that could not be read is told once, when the program first becomes
    // active, in a box that does not hold up the picture; the program goes on without the file.
    QStringList libraryProblems;
    for (const QString& problem : {materials.Problems(), pipes.Problems()})
        if (!problem.isEmpty()) libraryProblems << problem;
    if (const QString problems = libraryProblems.join('\n'); !problems.isEmpty()) {
        auto* box = new QMessageBox(QMessageBox::Warning, ProgramCaption(), problems, QMessageBox::Ok, form);
        box->setWindowModality(Qt::NonModal);
        box->setAttribute(Qt::WA_DeleteOnClose);
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = QObject::connect(qApp, &QGuiApplication::applicationStateChanged, box,
                                 [box, once](Qt::ApplicationState state) {
                                     if (state != Qt::ApplicationActive) return;
                                     QObject::disconnect(*once);
                                     box->show();
                                 });
    }
    const int result = app.exec();

    // The scene's textures go with the window's frame loop, while the application still exists.
    mainForm.reset();
    return result;
}
