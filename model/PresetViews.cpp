#include "PresetViews.h"

#include "Translate.h"

namespace {

const PresetView Views[] = {
    {"top", TRANSLATE_LATER("PresetViews", "Сверху"), "BitBtn1", 0, 100, 0},
    {"bottom", TRANSLATE_LATER("PresetViews", "Снизу"), "BitBtn2", 0, -100, 0},
    {"right", TRANSLATE_LATER("PresetViews", "Справа"), "BitBtn3", 100, 0, 0},
    {"left", TRANSLATE_LATER("PresetViews", "Слева"), "BitBtn4", -100, 0, 0},
    {"front", TRANSLATE_LATER("PresetViews", "Спереди"), "BitBtn5", 0, 0, 0},
    {"back", TRANSLATE_LATER("PresetViews", "Сзади"), "BitBtn6", 200, 0, 0},
    {"trimetric", TRANSLATE_LATER("PresetViews", "Триметрия"), "BitBtn7", -50, 30, 0},
};

}  // namespace

std::span<const PresetView> PresetViews() { return Views; }

void ApplyPresetView(const PresetView& view, Parameters& p)
{
    p.RotX = view.rotX;
    p.RotY = view.rotY;
    p.RotZ = view.rotZ;
}
