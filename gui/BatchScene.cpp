#include "BatchScene.h"

#include "BatchTextures.h"

#include "cli/BatchProject.h"
#include "cli/OutputFile.h"
#include "engine/DisplayLoss.h"
#include "engine/OpenGLSetup.h"
#include "engine/StartMessages.h"
#include "platform/qt/DataFolder.h"

BatchScene::~BatchScene()
{
    scene_.reset();  // its OpenGL context before the application
    app_.reset();
}

bool BatchScene::Start(const QString& project, const QString& output, int& argc, char** argv, QString& error)
{
    if (!HasDisplay() && !display_.Start(error)) return false;
    PrepareOpenGL();
    // No usable display: one line on standard error, exit code 1, also when it goes away while
    // the application object is being made.
    InRunLanguage(argc, argv, [] {
        HoldStartMessages();
        GuardDisplayLossFromStart();
    });
    app_ = std::make_unique<QGuiApplication>(argc, argv);
    GuardDisplayLoss();
    PassStartMessages();
    // Asked once the application speaks the run's language, before the long part.
    if (!CanWrite(output, error)) return false;
    scene_ = std::make_unique<OffscreenScene>();
    if (!scene_->Create(error)) return false;
    scene_->Loop().Textures().LoadDefaults(DataFolder().toStdString());
    return LoadBatchProject(project, error, BatchTextures(scene_->Loop().Textures()), &document_);
}
