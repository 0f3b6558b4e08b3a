#pragma once
// The six textures of the scene, one row each: the one list the store, the project file, the
// editor, the engine and the build (which draws the default pictures) all read.
#include "Translate.h"

#include <array>
#include <cstddef>

enum class SceneTexture { Pipe, W, PEP, Refl, Scoba, Unit };

struct SceneTextureRow {
    SceneTexture id;
    const char* key;  // its name in project files: "PipeTexture"
    const char* defaultFile;  // the program's own picture, beside the program: "PipeTexture.jpg"
    const char* name;  // what the user knows it by (UTF-8): "Текстура трубы"; translate("SceneTexture", name)
};

// The build reads the default file names from here too (CMakeLists.txt): keep one row a line.
inline constexpr std::array<SceneTextureRow, 6> SceneTextureRows{{
    {SceneTexture::Pipe, "PipeTexture", "PipeTexture.jpg", TRANSLATE_LATER("SceneTexture", "Текстура трубы")},
    {SceneTexture::W, "WTexture", "WTexture.jpg", TRANSLATE_LATER("SceneTexture", "Текстура волновода")},
    {SceneTexture::PEP, "PEPTexture", "PEPTexture.jpg", TRANSLATE_LATER("SceneTexture", "Текстура покрытия")},
    {SceneTexture::Refl, "ReflTexture", "ReflTexture.jpg", TRANSLATE_LATER("SceneTexture", "Текстура отражателя")},
    {SceneTexture::Scoba, "ScobaTexture", "ScobaTexture.jpg", TRANSLATE_LATER("SceneTexture", "Текстура скобы")},
    {SceneTexture::Unit, "UnitTexture", "UnitTexture.jpg", TRANSLATE_LATER("SceneTexture", "Текстура корпуса")},
}};

inline constexpr std::size_t SceneTextureCount = SceneTextureRows.size();

constexpr std::size_t IndexOf(SceneTexture texture) { return static_cast<std::size_t>(texture); }
constexpr const SceneTextureRow& RowOf(SceneTexture texture) { return SceneTextureRows[IndexOf(texture)]; }

// The rows are in the enumeration's order, so a texture's row is found by its index.
static_assert([] {
    for (std::size_t i = 0; i < SceneTextureCount; ++i)
        if (IndexOf(SceneTextureRows[i].id) != i) return false;
    return true;
}());
