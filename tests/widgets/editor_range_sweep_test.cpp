// Every geometry the editors allow draws finite vertices that stay near the pipe: the controls
// of both editors are set across their whole ranges (edges, zero, random values from a fixed
// seed), copied into the store by the editors' own updates, and a whole frame is drawn on the
// recording device.
#include "draw/DrawAllUnit.h"
#include "editors/ProjectEditor.h"
#include "editors/RadioGroup.h"
#include "editors/SceneEditor.h"
#include "editors/SpinEdit.h"
#include "model/Params.h"
#include "tests/support/SceneRecorder.h"

#include <QCheckBox>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every length the scene is built from, summed, with the connectors' own fixed size: no part
// of a sane picture lies farther from the origin than a few times this.
float SceneSize(const Parameters& p)
{
    float size = 20;  // a connector, nut and pin included
    for (float length : {2 * p.RPipe,
                         p.RPipeIn,
                         p.StartPipeHi,
                         p.StartPipeLo,
                         p.EndPipe,
                         p.MDistance,
                         p.ChordLength,
                         p.ShiftFocus,
                         p.WLength,
                         p.WDiameter,
                         p.WDDiameter,
                         p.WDLength,
                         p.WNormalLength,
                         p.PEPDiameter,
                         p.PEPLength,
                         p.ScLength,
                         p.ScWidth,
                         p.UWidth,
                         p.ULength,
                         p.UHeight,
                         p.UZShift,
                         p.LemoHalfGap,
                         p.LemoHeight,
                         p.ReflLength,
                         p.ReflDiameter,
                         p.XP,
                         p.XM,
                         p.YP,
                         p.YM,
                         p.ZP,
                         p.ZM,
                         p.ArrowR,
                         p.ArrowL,
                         p.NetWidth,
                         p.NetHeight,
                         p.NetLength})
        size += std::fabs(length);
    return size;
}

bool Finite(const d3d::RecordedVertex& v)
{
    for (float f : {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.tu, v.tv})
        if (!std::isfinite(f)) return false;
    return true;
}

class EditorRangeSweep : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        pipe.SetDrivesStore(true);
        scene.SetDrivesStore(true);
        for (QWidget* form : {static_cast<QWidget*>(&pipe), static_cast<QWidget*>(&scene)}) {
            for (SpinEdit* spin : form->findChildren<SpinEdit*>()) spins.emplace_back(spin, spin->value());
            for (RadioGroup* group : form->findChildren<RadioGroup*>()) groups.push_back(group);
            // Everything shown: every element's vertices are checked.
            for (QCheckBox* box : form->findChildren<QCheckBox*>()) box->setChecked(true);
        }
        ASSERT_GT(spins.size(), 40u);
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        Params = Parameters{};
    }

    // Derives the store from the editors' inputs as they do, draws a frame, and checks it.
    // Returns a description of the first fault, empty when there is none.
    std::string DrawAndCheck()
    {
        // The values the sweep set quietly reach the editors as a loaded project's do.
        ProjectInputs inputs = pipe.Inputs();
        inputs.TakeSection(InputSection::Scene, scene.Inputs());
        for (const auto& [spin, initial] : spins)
            inputs.SetNumber(*InputByKey(spin->objectName().toStdString()), spin->value());
        for (const RadioGroup* group : groups)
            inputs.SetNumber(*InputByKey(group->objectName().toStdString()), group->ItemIndex());
        pipe.ShowInputs(inputs);
        scene.ShowInputs(inputs);
        recorder.device.ClearRecord();
        DrawScene(recorder.dev(), recorder.buf(), recorder.textures);

        const float limit = 4 * SceneSize(Params);
        for (const d3d::RecordedDraw& draw : recorder.device.draws) {
            for (const d3d::RecordedVertex& v : draw.vertices) {
                if (!Finite(v)) return "a vertex that is not finite";
                const float distance = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
                if (distance > limit)
                    return "a vertex " + std::to_string(distance) + " mm away, beyond " + std::to_string(limit);
            }
        }
        return {};
    }

    std::string Controls() const
    {
        std::string text;
        for (const auto& [spin, initial] : spins)
            text += spin->objectName().toStdString() + "=" + std::to_string(spin->value()) + " ";
        for (const RadioGroup* group : groups)
            text += group->objectName().toStdString() + "=" + std::to_string(group->ItemIndex()) + " ";
        return text;
    }

    void Set(SpinEdit* spin, double value)
    {
        QSignalBlocker quiet(spin);
        spin->setValue(value);
    }

    // A control's value and, for the named ones, another.
    void SetAll(const std::map<std::string, double>& values)
    {
        for (const auto& [spin, initial] : spins) {
            const auto it = values.find(spin->objectName().toStdString());
            Set(spin, it == values.end() ? initial : it->second);
        }
    }

    SceneRecorder recorder;  // first: it starts from a fresh store
    ProjectEditor pipe{nullptr};
    SceneEditor scene;
    std::vector<std::pair<SpinEdit*, double>> spins;  // with the value each starts at
    std::vector<RadioGroup*> groups;
};

// Geometries that once drew garbage, with every other control at its start value.
TEST_F(EditorRangeSweep, KnownHardGeometriesDrawNearThePipe)
{
    struct Case {
        const char* name;
        std::map<std::string, double> values;
        int soundingCase;
    };
    const Case cases[] = {
        {"a pipe of no diameter", {{"DPipePBSuperSpin", 0}}, 0},
        {"a pipe of no diameter, no wall", {{"DPipePBSuperSpin", 0}, {"HPipePBSuperSpin", 0}}, 1},
        // The ray's cross-section is radial and no wave is refracted: the waveguide lies along
        // the pipe axis up to rounding.
        {"focus on the axis, slow plastic pipe", {{"ShiftFocusPBSuperSpin", 0}, {"CTPipe_PBSuperSpin", 1500}}, 0},
        {"wide pipe, distant chord, case L",
         {{"DPipePBSuperSpin", 805.5}, {"CLPipe_PBSuperSpin", 1107}, {"M_PBSuperSpin", 2000}},
         1},
        {"largest sizes everywhere",
         {{"DPipePBSuperSpin", 2000},
          {"WLengthPBSuperSpin", 2000},
          {"WDiametrPBSuperSpin", 2000},
          {"UWidthPBSuperSpin", 2000}},
         0},
    };
    for (const Case& c : cases) {
        SetAll(c.values);
        pipe.findChild<RadioGroup*>("CaseRadioGroup")->SetItemIndex(c.soundingCase);
        const std::string fault = DrawAndCheck();
        EXPECT_TRUE(fault.empty()) << c.name << ": " << fault;
    }
}

// A fixed-seed sample across the ranges: each control at its edges, at zero, at its start
// value or anywhere on its step grid.
TEST_F(EditorRangeSweep, RandomGeometriesAcrossTheRangesDrawNearThePipe)
{
    std::mt19937 random(20240611u);
    int faults = 0;
    for (int sample = 0; sample < 600 && faults < 5; ++sample) {
        for (const auto& [spin, initial] : spins) {
            const double low = spin->minimum(), high = spin->maximum(), step = spin->singleStep();
            double value = initial;
            switch (random() % 10) {
            case 0:
                value = low;
                break;
            case 1:
                value = high;
                break;
            case 2:
                value = std::clamp(0.0, low, high);
                break;
            case 3:
            case 4:
                break;
            default: {
                const auto steps = static_cast<unsigned>((high - low) / step);
                value = low + step * static_cast<double>(random() % (steps + 1));
            }
            }
            Set(spin, value);
        }
        for (RadioGroup* group : groups) {
            QSignalBlocker quiet(group);
            group->SetItemIndex(static_cast<int>(random() % static_cast<unsigned>(group->Count())));
        }
        const std::string fault = DrawAndCheck();
        if (!fault.empty()) {
            ++faults;
            ADD_FAILURE() << "sample " << sample << ": " << fault << "\n  with " << Controls();
        }
    }
}

}  // namespace
