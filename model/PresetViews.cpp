#include "PresetViews.h"

namespace {

const PresetView Views[] = {
    {"top", "Сверху", "BitBtn1", 0, 100, 0},      {"bottom", "Снизу", "BitBtn2", 0, -100, 0},
    {"right", "Справа", "BitBtn3", 100, 0, 0},    {"left", "Слева", "BitBtn4", -100, 0, 0},
    {"front", "Спереди", "BitBtn5", 0, 0, 0},     {"back", "Сзади", "BitBtn6", 200, 0, 0},
    {"trimetric", "Триметрия", "BitBtn7", -50, 30, 0},
};

}  // namespace

std::span<const PresetView> PresetViews() { return Views; }

void ApplyPresetView(const PresetView& view, Parameters& p)
{
    p.RotX = view.rotX;
    p.RotY = view.rotY;
    p.RotZ = view.rotZ;
}
