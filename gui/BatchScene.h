#pragma once
// The start every batch form that draws makes: a display (the machine's or its own virtual
// one), the application on it, the off-screen scene with the program's textures, and the
// project loaded into it with its own textures.
#include "VirtualDisplay.h"

#include "engine/ScenePicture.h"
#include "model/PresetViews.h"
#include "model/ProjectDocument.h"

#include <QGuiApplication>
#include <QSize>
#include <QString>

#include <memory>

// The main window's drawing panel at its start size: the view the batch pictures show.
inline const QSize kStartPanelSize(StartPanelWidth, StartPanelHeight);

class BatchScene {
public:
    BatchScene() = default;
    BatchScene(const BatchScene&) = delete;
    BatchScene& operator=(const BatchScene&) = delete;
    ~BatchScene();

    // False with the one line to show when there is no display to draw on, output cannot be
    // written, OpenGL fails or the project cannot be loaded.
    bool Start(const QString& project, const QString& output, int& argc, char** argv, QString& error);
    OffscreenScene& Scene() { return *scene_; }
    // The loaded project's document data.
    const ProjectDocument& Document() const { return document_; }

private:
    VirtualDisplay display_;  // first made, last gone: it outlives the connection to it
    std::unique_ptr<QGuiApplication> app_;
    std::unique_ptr<OffscreenScene> scene_;
    ProjectDocument document_;
};
