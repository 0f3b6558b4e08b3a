#pragma once
// The parameter store as it stands after the editors' first update with untouched controls,
// before the sounding path is calculated. Textures are left as they are.
#include "model/Params.h"

inline D3DMATERIAL9 ProjectMaterial(float r, float g, float b)
{
    D3DMATERIAL9 m{};
    m.Emissive = {r, g, b, 1.0f};
    return m;
}

inline D3DMATERIAL9 SceneMaterial(float r, float g, float b)
{
    D3DMATERIAL9 m{};
    m.Emissive = {r, g, b, 1.0f};
    m.Specular = {1, 1, 1, 1};
    m.Diffuse = m.Emissive;
    m.Ambient = m.Emissive;
    m.Power = 1.0f;
    return m;
}

inline void ApplyEditorDefaults(Parameters& p)
{
    const float grey = 128.0f / 255.0f;

    p.RPipe = 24.0f;
    p.RPipeIn = 18.0f;
    p.StartPipeHi = 1.0f;
    p.StartPipeLo = 1.0f;
    p.EndPipe = 50.0f;
    p.FiSector = 180.0f;
    p.CLPipe = 5940.0f;
    p.CTPipe = 3260.0f;
    p.PipeView = 1;
    p.PipeBorderView = 1;
    p.PipeTextureView = 1;
    p.PipeOutAlpha = 127;
    p.PipeInAlpha = 255;
    p.PipeMaterial = ProjectMaterial(192.0f / 255.0f, 192.0f / 255.0f, 192.0f / 255.0f);

    p.MDistance = 21.0f;
    p.ChordLength = 23.0f;
    p.ShiftFocus = 21.0f;
    p.ChordView = 1;
    p.AcoustLineView = 1;
    p.AcoustLineMaterial = ProjectMaterial(0, 0, 1);

    p.CLWSpeed = 2740.0f;
    p.SoundingCase = 0;
    p.WLength = 10.0f;
    p.WDiameter = 8.0f;
    p.WDDiameter = 10.0f;
    p.WDLength = 2.0f;
    p.WNormalLength = 6.0f;
    p.WNormalView = 1;
    p.WTauView = 1;
    p.WAxeView = 1;
    p.WView = 1;
    p.WTextureView = 1;
    p.WAlpha = 127;
    p.WMaterial = ProjectMaterial(grey, grey, grey);

    p.PEPDiameter = 8.0f;
    p.PEPLength = 0.4f;
    p.PEPView = 1;
    p.PEPTextureView = 1;
    p.PEPAlpha = 255;
    p.PEPMaterial = ProjectMaterial(1, 1, 0);

    p.ScobaKind = 0;
    p.ScLength = 10.0f;
    p.ScWidth = 14.0f;
    p.ScAxesView = 1;
    p.ScView = 1;
    p.ScTextureView = 1;
    p.ScAlpha = 127;
    p.ScMaterial = ProjectMaterial(grey, grey, grey);

    p.UnitKind = 0;
    p.UWidth = 44.0f;
    p.ULength = 23.0f;
    p.UHeight = 20.0f;
    p.UZShift = 35.0f;
    p.UContureView = 1;
    p.UView = 1;
    p.UTextureView = 1;
    p.UAlpha = 39;
    p.UMaterial = ProjectMaterial(grey, grey, grey);
    p.LemoHalfGap = 7.0f;
    p.LemoHeight = 35.0f;
    p.LemoView = 1;

    p.ReflectorKind = 1;
    p.ReflLength = 1.0f;
    p.ReflDiameter = 2.0f;
    p.ReflTextureView = 1;
    p.ReflAlpha = 127;
    p.ReflMaterial = ProjectMaterial(grey, grey, grey);

    p.CoordinatesView = 1;
    p.XP = 27.0f;
    p.XM = 27.0f;
    p.YP = 30.0f;
    p.YM = 2.0f;
    p.ZP = 48.5f;
    p.ZM = 2.0f;
    p.ArrowR = 0.2f;
    p.ArrowL = 2.0f;
    p.NetXYView = 0;
    p.NetXZView = 0;
    p.NetYZView = 0;
    p.NetStep = 2.0f;
    p.NetWidth = 22.0f;
    p.NetHeight = 26.0f;
    p.NetLength = 40.0f;
    p.AxesMaterial = SceneMaterial(grey, 0, 0);
    p.NetMaterial = SceneMaterial(96.0f / 255.0f, 176.0f / 255.0f, 176.0f / 255.0f);
    p.BackColor = 0xFFD8D8D8;

    p.ShiftY = 21.0f;
}
