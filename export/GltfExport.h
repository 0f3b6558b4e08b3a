#pragma once
// The scene exactly as drawn, for any glTF viewer: one frame recorded on the recording device
// becomes a binary glTF (.glb) with its triangles, lines, materials (colour, opacity) and the
// textures shown, embedded.
#include "platform/RecordingDevice.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// One frame of the current scene (the process-wide parameter store) drawn on a recording
// device: every draw call with its vertices, material, texture and blending.
struct RecordedScene {
    RecordingDevice device;
    RecordingVertexBuffer buffer;
    RecordedScene();
};
std::unique_ptr<RecordedScene> RecordScene();

// The picture a texture shows; a null image leaves the texture out of the file.
using TextureImageSource = std::function<QImage(const Texture* texture)>;

// The picture file a recording device's texture was read from.
QImage RecordedTextureImage(const Texture* texture);

// The view a frame is drawn with: its world transform (translation, rotation, uniform scale)
// and the drawing panel's size in pixels.
struct SceneView {
    D3DXMATRIX world;
    int panelWidth = 0, panelHeight = 0;
};

// Writes the recorded draws as a .glb (whole or not at all, files/SafeWrite.h). In the file: one mesh per
// draw call, the two culling passes that draw a surface's both faces becoming one double-sided
// primitive; one unlit material per colour, texture and opacity; millimetres scaled to metres
// at the root node; with `view`, an orthographic camera that shows what the panel shows.
// False with the reason in `error` when it fails.
bool ExportSceneGlb(const std::vector<RecordedDraw>& draws, const TextureImageSource& images, const QString& fileName,
                    QString& error, const SceneView* view = nullptr);

// The same file's bytes. False with the reason.
bool SceneGlbBytes(const std::vector<RecordedDraw>& draws, const TextureImageSource& images, QByteArray& bytes,
                   QString& error, const SceneView* view = nullptr);
