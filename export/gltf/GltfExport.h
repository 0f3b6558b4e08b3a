#pragma once
// The scene exactly as drawn, for any glTF viewer: one frame recorded on the recording device
// becomes a glTF file with its triangles, lines, materials (colour, opacity) and the textures
// shown, embedded; binary (.glb) or text (.gltf, JSON with its data in base64).
#include "draw/SceneTextures.h"
#include "platform/RecordingDevice.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One frame of the current scene (the process-wide parameter store, with textures) drawn on a
// recording device: every draw call with its vertices, material, texture and blending, and the
// part of the scene each draw belongs to.
struct RecordedScene {
    d3d::RecordingDevice device;
    d3d::RecordingVertexBuffer buffer;
    struct Part {
        std::size_t firstDraw;
        std::string name;
    };
    std::vector<Part> parts;  // in the order of the draws; draws before the first make "Сцена"
    RecordedScene();
};
std::unique_ptr<RecordedScene> RecordScene(const SceneTextures& textures);

// The picture a texture shows; a null image leaves the texture out of the file.
using TextureImageSource = std::function<QImage(const d3d::Texture* texture)>;

// The picture file a recording device's texture was read from.
QImage RecordedTextureImage(const d3d::Texture* texture);

// The view a frame is drawn with: its world transform (translation, rotation, uniform scale)
// and the drawing panel's size in pixels.
struct SceneView {
    d3d::D3DXMATRIX world;
    int panelWidth = 0, panelHeight = 0;
};

// The recorded scene as glTF, binary or text (JSON with its data in base64). In the file: a
// node and a mesh named after each part, a primitive per draw call, the two culling passes
// that draw a surface's both faces becoming one double-sided primitive; one unlit material per
// colour, texture and opacity; millimetres scaled to metres at the root node; with `view`, an
// orthographic camera that shows what the panel shows. False with the reason in `error`.
bool SceneGltfBytes(const RecordedScene& scene, const TextureImageSource& images, bool binary, QByteArray& bytes,
                    QString& error, const SceneView* view = nullptr);

// A name ending in ".gltf" gets the text form; any other the binary form.
bool IsBinaryGltfName(const QString& fileName);

// Writes the scene's file in the form its name asks for, whole or not at all
// (files/SafeWrite.h). False with the reason in `error` when it fails.
bool ExportScene(const RecordedScene& scene, const TextureImageSource& images, const QString& fileName, QString& error,
                 const SceneView* view = nullptr);
