#include "BatchScene.h"

#include "BatchTextures.h"

#include "cli/BatchProject.h"
#include "engine/DisplayLoss.h"
#include "engine/OpenGLSetup.h"
#include "engine/StartMessages.h"
#include "platform/qt/DataFolder.h"

BatchScene::~BatchScene()
{
    scene_.reset();  // its OpenGL context before the application
    app_.reset();
}

bool BatchScene::Start(const QString& project, int& argc, char** argv, QString& error)
{
    if (!HasDisplay() && !display_.Start(error)) return false;
    PrepareOpenGL();
    HoldStartMessages();  // a display that cannot be opened: one line, exit code 1
    app_ = std::make_unique<QGuiApplication>(argc, argv);
    GuardDisplayLoss();
    PassStartMessages();
    scene_ = std::make_unique<OffscreenScene>();
    if (!scene_->Create(error)) return false;
    scene_->Loop().Textures().LoadDefaults(DataFolder().toStdString());
    return LoadBatchProject(project, error, BatchTextures(scene_->Loop().Textures()));
}
