// The scene editor through its real widgets: preset views, the two scene materials and the
// background colour, a change of page, and nothing at all before activation.
#include "editors/ColorGrid.h"
#include "editors/SceneEditor.h"
#include "editors/SpinEdit.h"
#include "model/Params.h"
#include "model/PresetViews.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

using namespace d3d;

namespace {

class SceneEditorTest : public ::testing::Test {
protected:
    void SetUp() override { Params = Parameters{}; }
    void TearDown() override { Params = Parameters{}; }

    void Activate() { scene.SetDrivesStore(true); }

    template <typename T>
    T* Find(const char* name)
    {
        T* widget = scene.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    void Click(ColorGrid* grid, int index)
    {
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(index).center());
    }

    SceneEditor scene;
};

TEST_F(SceneEditorTest, NothingChangesBeforeActivationNotEvenPresets)
{
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"axis length", [this] { Find<SpinEdit>("XP_PBSuperSpin")->setValue(100); }},
        {"grid check box", [this] { Find<QCheckBox>("NetXY_CheckBox")->setChecked(true); }},
        {"background colour", [this] { Click(Find<ColorGrid>("FonColorGrid"), 15); }},
        {"grid brightness", [this] { Find<QSlider>("NetTrackBar")->setValue(1); }},
        {"page", [this] { scene.PageControl->setCurrentIndex(3); }},
        {"preset Сзади", [this] { Find<QPushButton>("BitBtn6")->click(); }},
        {"preset Сверху", [this] { Find<QPushButton>("BitBtn1")->click(); }},
    };
    const Parameters start;
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(Params.XP, start.XP) << c.what;
        EXPECT_EQ(Params.NetXYView, start.NetXYView) << c.what;
        EXPECT_EQ(Params.BackColor, start.BackColor) << c.what;
        EXPECT_EQ(Params.NetMaterial, start.NetMaterial) << c.what;
        EXPECT_EQ(Params.AxesMaterial, start.AxesMaterial) << c.what;
        EXPECT_EQ(Params.RotX, start.RotX) << c.what;
        EXPECT_EQ(Params.RotY, start.RotY) << c.what;
    }
}

TEST_F(SceneEditorTest, PresetButtonsSetTheAnglesAndLeaveScaleAndShifts)
{
    struct Preset {
        const char* button;
        const char* caption;
        float rotX, rotY, rotZ;
    };
    const Preset presets[] = {
        {"BitBtn1", "Сверху", 0, 100, 0},     {"BitBtn2", "Снизу", 0, -100, 0}, {"BitBtn3", "Справа", 100, 0, 0},
        {"BitBtn4", "Слева", -100, 0, 0},     {"BitBtn5", "Спереди", 0, 0, 0},  {"BitBtn6", "Сзади", 200, 0, 0},
        {"BitBtn7", "Триметрия", -50, 30, 0},
    };
    Activate();
    for (const Preset& preset : presets) {
        Params.RotX = 1;
        Params.RotY = 2;
        Params.RotZ = 3;
        Params.ViewScale = 4;
        Params.ShiftY = 5;
        Params.ShiftZ = 6;
        // The model fitted into a panel of the start size (the editor is given no panel here).
        Parameters fitted = Params;
        fitted.RotX = preset.rotX;
        fitted.RotY = preset.rotY;
        fitted.RotZ = preset.rotZ;
        FitViewToModel(fitted, StartPanelWidth, StartPanelHeight);
        auto* button = Find<QPushButton>(preset.button);
        EXPECT_EQ(button->text(), QString::fromUtf8(preset.caption));
        button->click();
        EXPECT_EQ(Params.RotX, preset.rotX) << preset.caption;
        EXPECT_EQ(Params.RotY, preset.rotY) << preset.caption;
        EXPECT_EQ(Params.RotZ, preset.rotZ) << preset.caption;
        EXPECT_EQ(Params.ViewScale, fitted.ViewScale) << preset.caption;
        EXPECT_NE(Params.ViewScale, 4.0f) << preset.caption;
        EXPECT_EQ(Params.ShiftY, 5.0f) << preset.caption;
        EXPECT_EQ(Params.ShiftZ, fitted.ShiftZ) << preset.caption;
    }

    // Any other edit derives the store but leaves the view where it is.
    Params.RotX = 7;
    scene.UpdateStore();
    Find<QSlider>("NetTrackBar")->setValue(Find<QSlider>("NetTrackBar")->value() == 1 ? 2 : 1);
    EXPECT_EQ(Params.RotX, 7.0f);
}

TEST_F(SceneEditorTest, GridAndAxesColoursChangeIndependently)
{
    Activate();
    const D3DMATERIAL9 axes = Params.AxesMaterial;
    const D3DMATERIAL9 grid = Params.NetMaterial;
    EXPECT_NE(axes, grid);

    // Black at brightness 1: 255 - 255 div 16 = 240 in every channel.
    Find<QSlider>("NetTrackBar")->setValue(1);
    Click(Find<ColorGrid>("NetColorGrid"), 0);
    const float light = 240.0f / 255.0f;
    const D3DCOLORVALUE lightGrey{light, light, light, 1};
    EXPECT_EQ(Params.NetMaterial.Emissive, lightGrey);
    EXPECT_EQ(Params.NetMaterial.Diffuse, lightGrey);
    EXPECT_EQ(Params.NetMaterial.Ambient, lightGrey);
    EXPECT_EQ(Params.NetMaterial.Specular, (D3DCOLORVALUE{1, 1, 1, 1}));
    EXPECT_EQ(Params.NetMaterial.Power, 1.0f);
    EXPECT_EQ(Params.AxesMaterial, axes);

    const D3DMATERIAL9 changedGrid = Params.NetMaterial;
    Click(Find<ColorGrid>("AxesColorGrid"), 12);
    EXPECT_EQ(Params.AxesMaterial.Emissive, (D3DCOLORVALUE{0, 0, 1, 1}));
    EXPECT_EQ(Params.AxesMaterial.Diffuse, Params.AxesMaterial.Emissive);
    EXPECT_EQ(Params.NetMaterial, changedGrid);
}

TEST_F(SceneEditorTest, BackgroundColourFollowsItsGridAndBrightness)
{
    struct Case {
        int colorIndex;
        int brightness;
        D3DCOLOR expected;
    };
    const Case cases[] = {
        {7, 10, 0xFFD8D8D8u},  // the design values
        {15, 1, 0xFFFFFFFFu},
        {9, 16, 0xFFFF0000u},
        {0, 8, 0xFF808080u},
    };
    Activate();
    for (const Case& c : cases) {
        Find<QSlider>("FonTrackBar")->setValue(c.brightness);
        Find<ColorGrid>("FonColorGrid")->SetForegroundIndex(c.colorIndex);
        scene.UpdateStore();
        EXPECT_EQ(Params.BackColor, c.expected) << c.colorIndex << " at " << c.brightness;
    }
}

TEST_F(SceneEditorTest, ChangingThePageCopiesEveryControl)
{
    Activate();
    Params.XP = 0;
    Params.ArrowR = 0;
    Params.NetStep = 0;
    Params.BackColor = 0;
    scene.PageControl->setCurrentIndex(2);
    EXPECT_EQ(Params.XP, 27.0f);
    EXPECT_FLOAT_EQ(Params.ArrowR, 0.2f);
    EXPECT_EQ(Params.NetStep, 2.0f);
    EXPECT_EQ(Params.BackColor, 0xFFD8D8D8u);
}

}  // namespace
