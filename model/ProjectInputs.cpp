#include "ProjectInputs.h"

#include "MaterialColors.h"
#include "SoundingPath.h"
#include "StoreMembers.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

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
// Walls of standard pipes come to hundredths of a millimetre (ASME schedules).
constexpr Limits Wall{0, 2000, 0.5, 2};
constexpr Limits Extent{0, 2000, 1, 1};
constexpr Limits Length{0.5, 2000, 0.5, 1};
constexpr Limits Signed{-2000, 2000, 0.5, 1};
constexpr Limits AxisLength{0, 2000, 0.5, 1};
constexpr Limits ArrowSize{0.1, 20, 0.1, 1};
constexpr Limits GridExtent{1, 2000, 0.5, 1};
constexpr Limits SectorAngle{1, 360, 1, 1};
constexpr Limits FocusShift{-1000, 1000, 0.5, 1};
constexpr Limits PiezoThickness{0.05, 20, 0.05, 2};
constexpr Limits GridStep{0.5, 200, 0.5, 1};
constexpr Limits Temperature{-200, 600, 1, 1};
constexpr Limits SpeedCoefficient{NoSpeedCoefficient, MaxSpeedCoefficient, 0.01, 3};
constexpr Limits AngleTolerance{0, 10, 0.05, 2};
constexpr Limits LengthTolerance{0, 20, 0.01, 2};
constexpr Limits PercentTolerance{0, 20, 0.1, 2};
constexpr Limits Miss{0, 100, 0.05, 2};
// The design solver's limits: M in mm, I in degrees, the margin in percent.
constexpr Limits DesignM{0, 2000, 0.5, 1};
constexpr Limits IncidenceLimit{0, 90, 0.5, 1};
constexpr Limits MarginLimit{0, 100, 0.5, 1};
// Acoustics: MHz; kg/m³; dB/mm at 1 MHz (0 where no figure is known).
constexpr Limits FrequencyMHz{0.05, 20, 0.05, 2};
constexpr Limits Density{100, 25000, 10, 0};
constexpr Limits Attenuation{0, 10, 0.001, 3};

constexpr InputEntry Num(const char* key, InputSection section, Limits l, double start, const char* fills)
{
    return {Input::Count, key, section, Number, l.minimum, l.maximum, l.step, l.decimals, start, fills};
}
constexpr InputEntry Box(const char* key, InputSection section, bool start, const char* fills)
{
    return {Input::Count, key, section, Check, 0, 1, 1, 0, start ? 1.0 : 0.0, fills};
}
constexpr InputEntry Radio(const char* key, int items, int start, const char* fills)
{
    return {Input::Count, key, P, Choice, 0, double(items - 1), 1, 0, double(start), fills};
}
constexpr InputEntry Colour(const char* key, InputSection section, int start, const char* fills)
{
    return {Input::Count, key, section, ColourIndex, 0, 15, 1, 0, double(start), fills, false};
}
constexpr InputEntry Bright(const char* key, InputSection section, int start, const char* fills)
{
    return {Input::Count, key, section, Brightness, 1, 16, 1, 0, double(start), fills, false};
}
constexpr InputEntry Alpha(const char* key, int start, const char* fills)
{
    return {Input::Count, key, P, Opacity, 1, 64, 1, 0, double(start), fills, false};
}
constexpr InputEntry Mat(const char* key, const char* fills)
{
    return {Input::Count, key, P, Material, 0, 0, 1, 0, 0, fills};
}
// The name of a standard pipe size: the editor and the project file keep it, the store does
// not (the diameter and wall are inputs of their own).
constexpr InputEntry SizeName(const char* key)
{
    return {Input::Count, key, P, InputKind::PipeSizeName, 0, 0, 1, 0, 0, ""};
}

// A row as InputList.h writes it gets its id from its place.
constexpr InputEntry WithId(Input id, InputEntry row)
{
    row.id = id;
    return row;
}
constexpr InputEntry Derived(InputEntry row)
{
    row.direct = false;
    return row;
}
constexpr InputEntry NoneAtMinimum(InputEntry row)
{
    row.noneAtMinimum = true;
    return row;
}
constexpr InputEntry Named(const char* itemNames, InputEntry row)
{
    row.itemNames = itemNames;
    return row;
}

constexpr InputEntry Entries[] = {
#define INPUT(id, row) WithId(Input::id, row),
#include "InputList.h"
#undef INPUT
};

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
    if (section == InputSection::Project) document_ = other.document_;
    for (const InputEntry& entry : Entries) {
        if (entry.section != section) continue;
        numbers_[Index(entry.id)] = other.numbers_[Index(entry.id)];
        texts_[Index(entry.id)] = other.texts_[Index(entry.id)];
    }
}

std::string ChoiceItemName(const InputEntry& entry, int item)
{
    std::string_view names = entry.itemNames;
    for (int i = 0; !names.empty(); ++i) {
        const std::size_t end = std::min(names.find(' '), names.size());
        if (i == item) return std::string(names.substr(0, end));
        names.remove_prefix(std::min(end + 1, names.size()));
    }
    return {};
}

std::optional<int> ChoiceItemByName(const InputEntry& entry, std::string_view name)
{
    for (int item = 0; item <= entry.maximum; ++item)
        if (const std::string known = ChoiceItemName(entry, item); !known.empty() && known == name) return item;
    return std::nullopt;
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

namespace {

// The store member each one-to-one input is copied into, by input; found once by name.
const std::array<const StoreMember*, InputCount>& DirectMembers()
{
    static const std::array<const StoreMember*, InputCount> members = [] {
        std::array<const StoreMember*, InputCount> found{};
        for (const InputEntry& entry : Entries)
            if (entry.direct && *entry.fills) found[static_cast<std::size_t>(entry.id)] = StoreMemberNamed(entry.fills);
        return found;
    }();
    return members;
}

// Copies the section's one-to-one inputs into the store, each as its member's type keeps it.
void CopyDirectInputs(const ProjectInputs& in, InputSection section, Parameters& p)
{
    const auto& members = DirectMembers();
    for (const InputEntry& entry : Entries) {
        const StoreMember* target = members[static_cast<std::size_t>(entry.id)];
        if (entry.section != section || !target) continue;
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(p.*member)>;
                if constexpr (std::is_same_v<Value, std::string>)
                    p.*member = in.Text(entry.id);
                else if constexpr (std::is_same_v<Value, float>)
                    p.*member = FloatOf(in, entry.id);
                else if constexpr (std::is_same_v<Value, Flag>)
                    p.*member = FlagOf(in, entry.id);
                else if constexpr (std::is_same_v<Value, int32_t>)
                    p.*member = in.Integer(entry.id);
            },
            target->member);
    }
}

}  // namespace

bool CopiesDirectly(Input input) { return DirectMembers()[static_cast<std::size_t>(input)] != nullptr; }

void DeriveProjectStore(const ProjectInputs& in, Parameters& p)
{
    CopyDirectInputs(in, InputSection::Project, p);

    p.RPipe = FloatOf(in, DPipe) / 2;
    p.RPipeIn = p.RPipe - FloatOf(in, HPipe);
    p.ShiftY = (p.RPipe + p.RPipeIn) / 2;  // the view follows the middle of the pipe wall
    p.PipeOutAlpha = AlphaOf(in, PipeOutOpacity);
    p.PipeInAlpha = AlphaOf(in, PipeInOpacity);
    p.PipeMaterial = MaterialOf(in, PipeColour, PipeBrightness);

    // The chord cannot be longer than the pipe is wide.
    p.ChordLength = static_cast<float>(std::min(in.Number(ChordLength), LongestChord(in)));
    p.AcoustLineMaterial = MaterialOf(in, AcoustLineColour, AcoustLineBrightness);

    p.WAlpha = AlphaOf(in, WOpacity);
    p.WMaterial = MaterialOf(in, WColour, WBrightness);
    p.PEPAlpha = AlphaOf(in, PEPOpacity);
    p.PEPMaterial = MaterialOf(in, PEPColour, PEPBrightness);
    p.ReflAlpha = AlphaOf(in, ReflOpacity);
    p.ReflMaterial = MaterialOf(in, ReflColour, ReflBrightness);
    p.ScAlpha = AlphaOf(in, ScOpacity);
    p.ScMaterial = MaterialOf(in, ScColour, ScBrightness);
    p.UAlpha = AlphaOf(in, UOpacity);
    p.UMaterial = MaterialOf(in, UColour, UBrightness);

    p.LemoHalfGap = FloatOf(in, LemoGap) / 2;
    p.LemoHeight = FloatOf(in, LemoHeight) + p.RPipe;

    CalcSoundingPath(p);
}

void DeriveSceneStore(const ProjectInputs& in, Parameters& p)
{
    CopyDirectInputs(in, InputSection::Scene, p);

    p.ArrowR = FloatOf(in, ArrowD) / 2;
    FillSceneMaterialFromGrid(p.AxesMaterial, in.Integer(AxesColour), in.Integer(AxesBrightness));
    p.BackColor = BackColorFromGrid(in.Integer(BackColour), in.Integer(BackBrightness));
    FillSceneMaterialFromGrid(p.NetMaterial, in.Integer(NetColour), in.Integer(NetBrightness));
}
