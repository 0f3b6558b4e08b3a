#pragma once
// The parameter store: everything the editors set, the calculation derives and the drawing
// reads. One process-wide instance, `Params`; member initialisers are the start values.
// A test resets the store with `Params = Parameters{}`.
#include "PathScalars.h"
#include "SceneTexture.h"
#include "Vector3.h"
#include "platform/D3DTypes.h"

#include <array>
#include <cstdint>
#include <string>

using Flag = uint8_t;  // 1 true, 0 false
using Alpha = int32_t; // opacity 3..255, the blend factor of an element

struct Parameters {
    // Pipe
    float RPipe = 48.0f;
    float RPipeIn = 42.0f;
    float StartPipeHi = 1.0f;
    float StartPipeLo = 1.0f;
    float EndPipe = 42.0f;
    float FiSector = 30.0f;
    float CLPipe = 5940.0f;
    float CTPipe = 5940.0f;
    std::string PipeMaterialName; // the library material chosen; empty for speeds of the user's own
    Flag PipeView = 1;
    Flag PipeBorderView = 1;
    Flag PipeTextureView = 0;
    Alpha PipeOutAlpha = 69;
    Alpha PipeInAlpha = 69;
    d3d::D3DMATERIAL9 PipeMaterial{};

    // Sounding geometry
    float MDistance = 12.0f;
    float ChordLength = 12.0f;
    float ShiftFocus = 12.0f;
    Flag ChordView = 1;
    Flag AcoustLineView = 1;
    d3d::D3DMATERIAL9 AcoustLineMaterial{};

    // Waveguide
    float CLWSpeed = 2740.0f;
    std::string WMaterialName;
    int32_t SoundingCase = 0;
    float WLength = 12.0f;
    float WDiameter = 8.0f;
    float WDDiameter = 12.0f;
    float WDLength = 2.0f;
    float WNormalLength = 5.0f;
    Flag WNormalView = 1;
    Flag WTauView = 1;
    Flag WAxeView = 1;
    Flag WView = 1;
    Flag WTextureView = 1;
    Alpha WAlpha = 69;
    d3d::D3DMATERIAL9 WMaterial{};

    // Piezo element
    float PEPDiameter = 8.0f;
    float PEPLength = 0.4f;
    Flag PEPView = 1;
    Flag PEPTextureView = 1;
    Alpha PEPAlpha = 69;
    d3d::D3DMATERIAL9 PEPMaterial{};

    // Bracket
    int32_t ScobaKind = 1;
    float ScLength = 10.0f;
    float ScWidth = 8.0f;
    Flag ScAxesView = 1;
    Flag ScView = 1;
    Flag ScTextureView = 1;
    Alpha ScAlpha = 69;
    d3d::D3DMATERIAL9 ScMaterial{};

    // Housing and connectors
    int32_t UnitKind = 0;
    float UWidth = 30.0f;
    float ULength = 20.0f;
    float UHeight = 20.0f;
    float UZShift = 40.0f;
    Flag UContureView = 1;
    Flag UView = 1;
    Flag UTextureView = 1;
    Alpha UAlpha = 69;
    d3d::D3DMATERIAL9 UMaterial{};
    float LemoHalfGap = 5.5f;
    float LemoHeight = 20.0f;
    Flag LemoView = 1;

    // Reflector
    int32_t ReflectorKind = 0;
    float ReflLength = 0.4f;
    float ReflDiameter = 8.0f;
    Flag ReflTextureView = 1;
    Alpha ReflAlpha = 69;
    d3d::D3DMATERIAL9 ReflMaterial{};

    // Coordinate axes, grids and background
    Flag CoordinatesView = 1;
    float XP = 48.0f, XM = 48.0f, YP = 48.0f, YM = 48.0f, ZP = 48.0f, ZM = 48.0f;
    float ArrowR = 1.0f;
    float ArrowL = 3.0f;
    Flag NetXYView = 1;
    Flag NetXZView = 1;
    Flag NetYZView = 1;
    float NetStep = 48.0f;
    float NetWidth = 22.0f;
    float NetHeight = 22.0f;
    float NetLength = 22.0f;
    d3d::D3DMATERIAL9 AxesMaterial{};
    d3d::D3DMATERIAL9 NetMaterial{};
    d3d::D3DCOLOR BackColor = 0x00909090;

    // The picture file of each texture (by SceneTexture), as the user chose it; empty for the
    // program's own picture. The textures themselves belong to the engine that draws them.
    std::array<std::string, SceneTextureCount> TextureFiles{};

    // View state and control flags
    float ViewScale = 8.0f;
    float RotX = -30.0f;
    float RotY = 30.0f;
    float RotZ = 0.0f;
    float ShiftY = 21.0f;
    float ShiftZ = 0.0f;
    int32_t LastMouseX = 0;
    int32_t LastMouseY = 0;
    Flag ParamsActive = 0;
    Flag ContinuousRedraw = 1;  // 0: a frame only when something changed
    Flag PathValid = 1;
    Flag SavePending = 0;
    int32_t SaveFormat = 0;  // the engine's PictureFormat of the pending save
    std::string SaveFileName = "NoName.bmp";

    // Computed by the sounding path calculation
    Vector3 FocusPoint, ChordPoint, PipeNormal, RayDir, IncidenceNormal, PipeTangent;
    Vector3 WaveguideDir, WaveguideSide, WaveguideEnd, WaveguideBaseEnd, PiezoEnd;
    Vector3 ReflectorPoint, ReflectorDir;
    Vector3 BracketOrigin, BracketAxis, BracketSide, BracketUp, BracketEarEnd;
    SoundingPathScalars PathScalars; // of the last run, for the path report
};

extern Parameters Params;
