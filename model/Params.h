#pragma once
// The parameter store: what the drawing reads. Each member is listed once, in
// StoreMemberList.h, with its start value, group and unit; StoreMembers() is the same list as
// a table. The inputs table (ProjectInputs.h) fills the store; the sounding path calculation
// adds the path. Window state (the mouse, a pending picture save, whether the editors drive
// the store, continuous redrawing) belongs to the window, not here.
//
// One store per process, `Params`: the program's (model/Store.cpp, exported by the
// executable); a loaded module binds to it (docs/ARCHITECTURE.md, "Who owns what").
// A test resets it with `Params = Parameters{}`.
#include "PathScalars.h"
#include "SceneTexture.h"
#include "Vector3.h"
#include "tolerance/SpeedTemperature.h"

#include "platform/D3DTypes.h"

#include <array>
#include <cstdint>
#include <string>

using Flag = uint8_t;  // 1 true, 0 false
using Alpha = int32_t;  // opacity 3..255, the blend factor of an element
// The device's types a member keeps, so the drawing can hand them on as they are.
using StoreMaterial = d3d::D3DMATERIAL9;
using StoreColour = d3d::D3DCOLOR;

struct Parameters {
#define STORE_MEMBER(type, name, start, group, unit) type name = start;
#include "StoreMemberList.h"
#undef STORE_MEMBER

    // The picture file of each texture (by SceneTexture), as the user chose it; empty for the
    // program's own picture. The textures themselves belong to the engine that draws them.
    std::array<std::string, SceneTextureCount> TextureFiles{};
    // Of the last sounding path run, for the path report.
    SoundingPathScalars PathScalars;
};

extern Parameters& Params;
