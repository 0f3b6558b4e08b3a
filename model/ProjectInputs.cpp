#include "ProjectInputs.h"

#include "MaterialColors.h"
#include "SoundingPath.h"

#include <algorithm>
#include <cmath>

namespace {

using enum Input;
using enum InputKind;
constexpr InputSection P = InputSection::Project;
constexpr InputSection S = InputSection::Scene;

// A spin edit's limits: minimum, maximum, step, decimals.
struct Limits {
    double minimum, maximum, step;
    int decimals;
};
constexpr Limits Speed{500, 8000, 1, 0};
constexpr Limits ShearSpeed{500, 8000, 0.5, 0};
constexpr Limits Size{0, 2000, 0.5, 1};
constexpr Limits Extent{0, 2000, 1, 1};
constexpr Limits Length{0.5, 2000, 0.5, 1};
constexpr Limits Signed{-2000, 2000, 0.5, 1};
constexpr Limits AxisLength{0, 2000, 0.5, 1};
constexpr Limits ArrowSize{0.1, 20, 0.1, 1};
constexpr Limits GridExtent{1, 2000, 0.5, 1};

constexpr InputEntry Num(Input id, const char* key, InputSection section, Limits l, double start, const char* fills)
{
    return {id, key, section, Number, l.minimum, l.maximum, l.step, l.decimals, start, fills};
}
constexpr InputEntry Box(Input id, const char* key, InputSection section, bool start, const char* fills)
{
    return {id, key, section, Check, 0, 1, 1, 0, start ? 1.0 : 0.0, fills};
}
constexpr InputEntry Radio(Input id, const char* key, int items, int start, const char* fills)
{
    return {id, key, P, Choice, 0, double(items - 1), 1, 0, double(start), fills};
}
constexpr InputEntry Colour(Input id, const char* key, InputSection section, int start, const char* fills)
{
    return {id, key, section, ColourIndex, 0, 15, 1, 0, double(start), fills};
}
constexpr InputEntry Bright(Input id, const char* key, InputSection section, int start, const char* fills)
{
    return {id, key, section, Brightness, 1, 16, 1, 0, double(start), fills};
}
constexpr InputEntry Alpha(Input id, const char* key, int start, const char* fills)
{
    return {id, key, P, Opacity, 1, 64, 1, 0, double(start), fills};
}
constexpr InputEntry Mat(Input id, const char* key, const char* fills)
{
    return {id, key, P, Material, 0, 0, 1, 0, 0, fills};
}

// clang-format off
constexpr InputEntry Entries[] = {
    Box(ViewPipe, "ViewPipeCheckBox", P, true, "PipeView"),
    Mat(PipeMaterial, "PipeMaterialComboBox", "PipeMaterialName"),
    Num(CLPipe, "CLPipe_PBSuperSpin", P, Speed, 5940, "CLPipe"),
    Num(CTPipe, "CTPipe_PBSuperSpin", P, ShearSpeed, 3260, "CTPipe"),
    Num(DPipe, "DPipePBSuperSpin", P, Size, 48, "RPipe RPipeIn ShiftY LemoHeight"),
    Num(HPipe, "HPipePBSuperSpin", P, Size, 6, "RPipeIn ShiftY"),
    Num(FiSector, "FiSectorPBSuperSpin", P, {1, 360, 1, 1}, 180, "FiSector"),
    Num(StartPipeHi, "StartPipeHiPBSuperSpin", P, Extent, 1, "StartPipeHi"),
    Num(StartPipeLo, "StartPipeLoPBSuperSpin", P, Extent, 1, "StartPipeLo"),
    Num(EndPipe, "EndPipePBSuperSpin", P, Extent, 50, "EndPipe"),
    Colour(PipeColour, "PipeColorGrid", P, 7, "PipeMaterial"),
    Bright(PipeBrightness, "PipeColorTrackBar", P, 16, "PipeMaterial"),
    Box(PipeTextureView, "PipeTextureViewCheckBox", P, true, "PipeTextureView"),
    Box(ViewPipeBorder, "ViewPipeBorderCheckBox", P, true, "PipeBorderView"),
    Alpha(PipeOutOpacity, "TrackBar1", 32, "PipeOutAlpha"),
    Alpha(PipeInOpacity, "TrackBar2", 64, "PipeInAlpha"),

    Num(MDistance, "M_PBSuperSpin", P, Signed, 21, "MDistance"),
    Num(ChordLength, "ChordLengthPBSuperSpin", P, Size, 23, "ChordLength"),
    Num(ShiftFocus, "ShiftFocusPBSuperSpin", P, {-1000, 1000, 0.5, 1}, 21, "ShiftFocus"),
    Box(ChordView, "HView_CheckBox", P, true, "ChordView"),
    Box(AcoustLineView, "ViewAcoustLineCheckBox", P, true, "AcoustLineView"),
    Colour(AcoustLineColour, "AcoustLineColorGrid", P, 12, "AcoustLineMaterial"),
    Bright(AcoustLineBrightness, "AcoustLineTrackBar", P, 16, "AcoustLineMaterial"),

    Mat(WMaterial, "WMaterialComboBox", "WMaterialName"),
    Num(CLWSpeed, "CLWSpeed_PBSuperSpin", P, Speed, 2740, "CLWSpeed"),
    Radio(SoundingCase, "CaseRadioGroup", 2, 0, "SoundingCase"),
    Num(WLength, "WLengthPBSuperSpin", P, Length, 10, "WLength"),
    Num(WDiameter, "WDiametrPBSuperSpin", P, Length, 8, "WDiameter"),
    Num(WDDiameter, "WDDiametrPBSuperSpin", P, Length, 10, "WDDiameter"),
    Num(WDLength, "WDLengthPBSuperSpin", P, Length, 2, "WDLength"),
    Num(WNormalLength, "WNormalLengthPBSuperSpin", P, Length, 6, "WNormalLength"),
    Box(WNormalView, "WNormalView_CheckBox", P, true, "WNormalView"),
    Box(WTauView, "WTauCheckBox", P, true, "WTauView"),
    Box(WAxeView, "WAxeView_CheckBox", P, true, "WAxeView"),
    Box(WView, "WView_CheckBox", P, true, "WView"),
    Colour(WColour, "WColorGrid", P, 8, "WMaterial"),
    Bright(WBrightness, "WTrackBar", P, 16, "WMaterial"),
    Box(WTextureView, "WTextureCheckBox", P, true, "WTextureView"),
    Alpha(WOpacity, "WAlfaTrackBar", 32, "WAlpha"),

    Num(PEPDiameter, "PEPDiametrPBSuperSpin", P, Length, 8, "PEPDiameter"),
    Num(PEPLength, "PEPLengthPBSuperSpin", P, {0.05, 20, 0.05, 2}, 0.4, "PEPLength"),
    Box(PEPView, "PEPViewCheckBox", P, true, "PEPView"),
    Colour(PEPColour, "PEPColorGrid", P, 11, "PEPMaterial"),
    Bright(PEPBrightness, "PEPTrackBar", P, 16, "PEPMaterial"),
    Box(PEPTextureView, "PEPTextureViewCheckBox", P, true, "PEPTextureView"),
    Alpha(PEPOpacity, "PEPAlfaTrackBar", 64, "PEPAlpha"),

    Radio(ScobaKind, "ScobaRadioGroup", 2, 0, "ScobaKind"),
    Num(ScLength, "ScLengthPBSuperSpin", P, Length, 10, "ScLength"),
    Num(ScWidth, "ScWidthPBSuperSpin", P, Length, 14, "ScWidth"),
    Box(ScAxesView, "ScAxesViewCheckBox", P, true, "ScAxesView"),
    Box(ScView, "ScViewCheckBox", P, true, "ScView"),
    Colour(ScColour, "ScColorGrid", P, 8, "ScMaterial"),
    Bright(ScBrightness, "ScTrackBar", P, 16, "ScMaterial"),
    Box(ScTextureView, "ScViewTextureCheckBox", P, true, "ScTextureView"),
    Alpha(ScOpacity, "ScAlfaTrackBar", 32, "ScAlpha"),

    Radio(UnitKind, "UnitKindRadioGroup", 2, 0, "UnitKind"),
    Num(UWidth, "UWidthPBSuperSpin", P, Length, 44, "UWidth"),
    Num(ULength, "ULengthPBSuperSpin", P, Length, 23, "ULength"),
    Num(UHeight, "UHeightPBSuperSpin", P, Length, 20, "UHeight"),
    Num(UZShift, "UZShiftPBSuperSpin", P, Length, 35, "UZShift"),
    Box(UContureView, "UContureViewCheckBox", P, true, "UContureView"),
    Box(UView, "UViewCheckBox", P, true, "UView"),
    Colour(UColour, "UColorGrid", P, 8, "UMaterial"),
    Bright(UBrightness, "UTrackBar", P, 16, "UMaterial"),
    Box(UTextureView, "UTextureViewCheckBox", P, true, "UTextureView"),
    Alpha(UOpacity, "UAlfaTrackBar", 10, "UAlpha"),
    Box(LemoView, "LEMOViewCheckBox", P, true, "LemoView"),
    Num(LemoHeight, "LEMOHPBSuperSpin", P, Signed, 11, "LemoHeight"),
    Num(LemoGap, "LEMO_2X_PBSuperSpin", P, Length, 14, "LemoHalfGap"),

    Radio(ReflectorKind, "ReflectorRadioGroup", 4, 1, "ReflectorKind"),
    Num(ReflDiameter, "ReflDiameterPBSuperSpin", P, Length, 2, "ReflDiameter"),
    Num(ReflLength, "ReflLengthPBSuperSpin", P, Length, 1, "ReflLength"),
    Colour(ReflColour, "ReflColorGrid", P, 8, "ReflMaterial"),
    Bright(ReflBrightness, "ReflTrackBar", P, 16, "ReflMaterial"),
    Box(ReflTextureView, "ReflTextureViewCheckBox", P, true, "ReflTextureView"),
    Alpha(ReflOpacity, "ReflAlfaTrackBar", 32, "ReflAlpha"),

    Box(CoordinatesView, "ViewCoordinatesCheckBox", S, true, "CoordinatesView"),
    Num(XP, "XP_PBSuperSpin", S, AxisLength, 27, "XP"),
    Num(XM, "XM_PBSuperSpin", S, AxisLength, 27, "XM"),
    Num(YP, "YP_PBSuperSpin", S, AxisLength, 30, "YP"),
    Num(YM, "YM_PBSuperSpin", S, AxisLength, 2, "YM"),
    Num(ZP, "ZP_PBSuperSpin", S, AxisLength, 48.5, "ZP"),
    Num(ZM, "ZM_PBSuperSpin", S, AxisLength, 2, "ZM"),
    Colour(AxesColour, "AxesColorGrid", S, 1, "AxesMaterial"),
    Bright(AxesBrightness, "AxesTrackBar", S, 16, "AxesMaterial"),
    // Kept with the project although the drawing has no arrows to hide.
    Box(ArrowsView, "CheckBox1", S, true, ""),
    Num(ArrowD, "ArrowD_PBSuperSpin", S, ArrowSize, 0.4, "ArrowR"),
    Num(ArrowL, "ArrowL_PBSuperSpin", S, ArrowSize, 2, "ArrowL"),
    Colour(BackColour, "FonColorGrid", S, 7, "BackColor"),
    Bright(BackBrightness, "FonTrackBar", S, 10, "BackColor"),
    Num(NetStep, "NetStepPBSuperSpin", S, {0.5, 200, 0.5, 1}, 2, "NetStep"),
    Num(NetWidth, "NetWidthPBSuperSpin", S, GridExtent, 22, "NetWidth"),
    Num(NetHeight, "NetHeightPBSuperSpin", S, GridExtent, 26, "NetHeight"),
    Num(NetLength, "NetLengthPBSuperSpin", S, GridExtent, 40, "NetLength"),
    Box(NetXYView, "NetXY_CheckBox", S, false, "NetXYView"),
    Box(NetXZView, "NetXZ_CheckBox", S, false, "NetXZView"),
    Box(NetYZView, "NetYZ_CheckBox", S, false, "NetYZView"),
    Colour(NetColour, "NetColorGrid", S, 6, "NetMaterial"),
    Bright(NetBrightness, "NetTrackBar", S, 10, "NetMaterial"),
};
// clang-format on

constexpr bool InIdOrder()
{
    if (std::size(Entries) != InputCount) return false;
    for (std::size_t i = 0; i < InputCount; ++i)
        if (static_cast<std::size_t>(Entries[i].id) != i) return false;
    return true;
}
static_assert(InIdOrder(), "the table lists every input once, in the order of enum Input");

Flag FlagOf(const ProjectInputs& in, Input input) { return in.Checked(input) ? 1 : 0; }
float FloatOf(const ProjectInputs& in, Input input) { return static_cast<float>(in.Number(input)); }
d3d::D3DMATERIAL9 MaterialOf(const ProjectInputs& in, Input colour, Input brightness)
{
    return MaterialFromGrid(in.Integer(colour), in.Integer(brightness));
}
::Alpha AlphaOf(const ProjectInputs& in, Input opacity) { return AlphaFromTrackBar(in.Integer(opacity)); }

}  // namespace

std::span<const InputEntry> ProjectInputEntries() { return Entries; }

const InputEntry& EntryOf(Input input) { return Entries[static_cast<std::size_t>(input)]; }

std::optional<Input> InputByKey(std::string_view key)
{
    for (const InputEntry& entry : Entries)
        if (key == entry.key) return entry.id;
    return std::nullopt;
}

ProjectInputs::ProjectInputs()
{
    for (const InputEntry& entry : Entries) numbers_[Index(entry.id)] = entry.start;
}

void ProjectInputs::TakeSection(InputSection section, const ProjectInputs& other)
{
    for (const InputEntry& entry : Entries) {
        if (entry.section != section) continue;
        numbers_[Index(entry.id)] = other.numbers_[Index(entry.id)];
        texts_[Index(entry.id)] = other.texts_[Index(entry.id)];
    }
}

double Bounded(const InputEntry& entry, double value)
{
    if (entry.kind == Material) return 0;
    if (entry.kind == Check) return value != 0 ? 1 : 0;
    const double scale = std::pow(10.0, entry.kind == Number ? entry.decimals : 0);
    const double rounded = std::round(std::clamp(value, entry.minimum, entry.maximum) * scale) / scale;
    return std::clamp(rounded, entry.minimum, entry.maximum);
}

double LongestChord(const ProjectInputs& inputs) { return inputs.Number(DPipe); }

void DeriveProjectStore(const ProjectInputs& in, Parameters& p)
{
    p.PipeView = FlagOf(in, ViewPipe);
    p.PipeBorderView = FlagOf(in, ViewPipeBorder);
    p.CLPipe = FloatOf(in, CLPipe);
    p.CTPipe = FloatOf(in, CTPipe);
    p.RPipe = FloatOf(in, DPipe) / 2;
    p.RPipeIn = p.RPipe - FloatOf(in, HPipe);
    p.StartPipeHi = FloatOf(in, StartPipeHi);
    p.StartPipeLo = FloatOf(in, StartPipeLo);
    p.EndPipe = FloatOf(in, EndPipe);
    p.FiSector = FloatOf(in, FiSector);
    p.PipeOutAlpha = AlphaOf(in, PipeOutOpacity);
    p.PipeInAlpha = AlphaOf(in, PipeInOpacity);
    p.ShiftY = (p.RPipe + p.RPipeIn) / 2;  // the view follows the middle of the pipe wall
    p.PipeMaterial = MaterialOf(in, PipeColour, PipeBrightness);
    p.PipeMaterialName = in.Text(PipeMaterial);
    p.PipeTextureView = FlagOf(in, PipeTextureView);

    p.ChordView = FlagOf(in, ChordView);
    p.AcoustLineView = FlagOf(in, AcoustLineView);
    p.MDistance = FloatOf(in, MDistance);
    // The chord cannot be longer than the pipe is wide.
    p.ChordLength = static_cast<float>(std::min(in.Number(ChordLength), LongestChord(in)));
    p.ShiftFocus = FloatOf(in, ShiftFocus);
    p.AcoustLineMaterial = MaterialOf(in, AcoustLineColour, AcoustLineBrightness);

    p.CLWSpeed = FloatOf(in, CLWSpeed);
    p.SoundingCase = in.Integer(SoundingCase);
    p.WLength = FloatOf(in, WLength);
    p.WDiameter = FloatOf(in, WDiameter);
    p.WDDiameter = FloatOf(in, WDDiameter);
    p.WDLength = FloatOf(in, WDLength);
    p.WNormalLength = FloatOf(in, WNormalLength);
    p.WNormalView = FlagOf(in, WNormalView);
    p.WTauView = FlagOf(in, WTauView);
    p.WAxeView = FlagOf(in, WAxeView);
    p.WView = FlagOf(in, WView);
    p.WTextureView = FlagOf(in, WTextureView);
    p.WAlpha = AlphaOf(in, WOpacity);
    p.WMaterial = MaterialOf(in, WColour, WBrightness);
    p.WMaterialName = in.Text(WMaterial);

    p.PEPLength = FloatOf(in, PEPLength);
    p.PEPDiameter = FloatOf(in, PEPDiameter);
    p.PEPView = FlagOf(in, PEPView);
    p.PEPTextureView = FlagOf(in, PEPTextureView);
    p.PEPAlpha = AlphaOf(in, PEPOpacity);
    p.PEPMaterial = MaterialOf(in, PEPColour, PEPBrightness);

    p.ReflLength = FloatOf(in, ReflLength);
    p.ReflDiameter = FloatOf(in, ReflDiameter);
    p.ReflectorKind = in.Integer(ReflectorKind);
    p.ReflTextureView = FlagOf(in, ReflTextureView);
    p.ReflAlpha = AlphaOf(in, ReflOpacity);
    p.ReflMaterial = MaterialOf(in, ReflColour, ReflBrightness);

    p.ScobaKind = in.Integer(ScobaKind);
    p.ScLength = FloatOf(in, ScLength);
    p.ScWidth = FloatOf(in, ScWidth);
    p.ScAxesView = FlagOf(in, ScAxesView);
    p.ScView = FlagOf(in, ScView);
    p.ScTextureView = FlagOf(in, ScTextureView);
    p.ScAlpha = AlphaOf(in, ScOpacity);
    p.ScMaterial = MaterialOf(in, ScColour, ScBrightness);

    p.UnitKind = in.Integer(UnitKind);
    p.UWidth = FloatOf(in, UWidth);
    p.ULength = FloatOf(in, ULength);
    p.UHeight = FloatOf(in, UHeight);
    p.UZShift = FloatOf(in, UZShift);
    p.UContureView = FlagOf(in, UContureView);
    p.UView = FlagOf(in, UView);
    p.UTextureView = FlagOf(in, UTextureView);
    p.UAlpha = AlphaOf(in, UOpacity);
    p.UMaterial = MaterialOf(in, UColour, UBrightness);

    p.LemoHalfGap = FloatOf(in, LemoGap) / 2;
    p.LemoHeight = FloatOf(in, LemoHeight) + p.RPipe;
    p.LemoView = FlagOf(in, LemoView);

    CalcSoundingPath(p);
}

void DeriveSceneStore(const ProjectInputs& in, Parameters& p)
{
    p.CoordinatesView = FlagOf(in, CoordinatesView);
    p.XP = FloatOf(in, XP);
    p.XM = FloatOf(in, XM);
    p.YP = FloatOf(in, YP);
    p.YM = FloatOf(in, YM);
    p.ZP = FloatOf(in, ZP);
    p.ZM = FloatOf(in, ZM);
    p.ArrowR = FloatOf(in, ArrowD) / 2;
    p.ArrowL = FloatOf(in, ArrowL);
    FillSceneMaterialFromGrid(p.AxesMaterial, in.Integer(AxesColour), in.Integer(AxesBrightness));
    p.BackColor = BackColorFromGrid(in.Integer(BackColour), in.Integer(BackBrightness));
    p.NetXYView = FlagOf(in, NetXYView);
    p.NetXZView = FlagOf(in, NetXZView);
    p.NetYZView = FlagOf(in, NetYZView);
    p.NetStep = FloatOf(in, NetStep);
    p.NetWidth = FloatOf(in, NetWidth);
    p.NetHeight = FloatOf(in, NetHeight);
    p.NetLength = FloatOf(in, NetLength);
    FillSceneMaterialFromGrid(p.NetMaterial, in.Integer(NetColour), in.Integer(NetBrightness));
}
