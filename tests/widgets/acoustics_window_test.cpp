// The "Акустика" window inside the main window on a recording device: opened by its button,
// its plot and figures those of the model, following the project editor frame by frame (the
// rod's density moves the design point, a fast rod sends a second wave), and a material chosen
// for the waveguide bringing its shear speed and density with it.
#include "app/AcousticsWindow.h"
#include "app/MainWindow.h"
#include "editors/MaterialChoice.h"
#include "editors/ProjectEditor.h"
#include "editors/SceneEditor.h"
#include "editors/SpinEdit.h"
#include "model/Params.h"
#include "platform/RecordingDevice.h"
#include "tests/support/MainWindowEditors.h"

#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QScatterSeries>
#include <QToolButton>

#include <gtest/gtest.h>
#include <memory>

namespace {

class AcousticsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Params = Parameters{};
        form = std::make_unique<MainWindow>([] { return std::unique_ptr<d3d::Direct3D>(new d3d::RecordingDirect3D); });
        ASSERT_TRUE(form->Start());
        GiveEditors(*form, pipe, scene);
        form->OnApplicationActive();
        form->OnActivated();
        EXPECT_FALSE(form->IdlePass());
    }
    void TearDown() override
    {
        form.reset();
        Params = Parameters{};
    }
    SpinEdit* Spin(const char* name) const { return pipe->findChild<SpinEdit*>(name); }
    QLabel* Note(AcousticsWindow* w) const { return w->findChild<QLabel*>("AcousticsNote"); }

    std::unique_ptr<MainWindow> form;
    ProjectEditor* pipe = nullptr;  // owned by the main window
    SceneEditor* scene = nullptr;
};

TEST_F(AcousticsWindowTest, ShowsTheModelAndFollowsTheEditors)
{
    form->findChild<QToolButton*>("AcousticsButton")->click();
    AcousticsWindow* window = form->Acoustics();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Акустика");

    // The start project: the polymer rod, case T. The wanted (shear) curve over 0..90°, the
    // design point on it where the model puts it.
    const DesignAcoustics start = MakeDesignAcoustics(Params);
    ASSERT_TRUE(start.Available);
    EXPECT_EQ(window->WantedCurve()->count(), AcousticsWindow::PlotPoints);
    EXPECT_EQ(window->WantedCurve()->name(), "Поперечная T");
    ASSERT_EQ(window->DesignPoint()->count(), 1);
    EXPECT_DOUBLE_EQ(window->DesignPoint()->at(0).x(), start.RodAngle);
    EXPECT_DOUBLE_EQ(window->DesignPoint()->at(0).y(), start.EnergyIn->TransmittedT);
    EXPECT_TRUE(window->Figures()->text().contains("Первый критический угол"));
    EXPECT_TRUE(window->findChild<QLabel*>("AcousticsApproximation")->text().contains("дальняя зона круглого поршня"));
    EXPECT_TRUE(Note(window)->isHidden());

    // A denser rod passes less of its energy into the steel: the point moves down.
    Spin("WDensity")->setValue(3000);
    EXPECT_FALSE(form->IdlePass());
    ASSERT_EQ(window->DesignPoint()->count(), 1);
    EXPECT_NE(window->DesignPoint()->at(0).y(), start.EnergyIn->TransmittedT);
    EXPECT_DOUBLE_EQ(window->DesignPoint()->at(0).y(), MakeDesignAcoustics(Params).EnergyIn->TransmittedT);

    // A stainless rod on carbon steel, the ray steep enough to refract: two waves enter.
    Spin("CLPipe_PBSuperSpin")->setValue(5893);
    Spin("CTPipe_PBSuperSpin")->setValue(3251);
    Spin("CLWSpeed_PBSuperSpin")->setValue(5660);
    Spin("CTWSpeed")->setValue(3120);
    Spin("ChordLengthPBSuperSpin")->setValue(6);
    Spin("ShiftFocusPBSuperSpin")->setValue(19);
    Spin("M_PBSuperSpin")->setValue(2);
    EXPECT_FALSE(form->IdlePass());
    const DesignAcoustics fast = MakeDesignAcoustics(Params);
    ASSERT_TRUE(fast.SecondModeEnters);
    EXPECT_FALSE(Note(window)->isHidden());
    EXPECT_TRUE(Note(window)->text().startsWith("В трубу входит и продольная волна (под углом "))
        << Note(window)->text().toStdString();
    EXPECT_EQ(window->Acoustics(), fast);
    // The second wave and its angle stand among the figures.
    EXPECT_TRUE(window->Figures()->text().contains("Угол второй (продольной) волны в трубе"));

    // Closing hides; the menu entry brings the same window back.
    window->close();
    for (QAction* action : form->menuBar()->actions())
        if (QString(action->text()).remove(u'&') == "Акустика") action->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(form->Acoustics(), window);
}

TEST_F(AcousticsWindowTest, AWaveguideMaterialBringsItsShearSpeedAndDensity)
{
    SoundMaterial peek;
    peek.name = "PEEK (полиэфирэфиркетон)";
    peek.longitudinal = 2523;
    peek.shear = 1081;
    peek.density = 1300;
    peek.waveguide = true;
    MaterialChoice* choice = pipe->Choice(Input::WMaterial);
    choice->SetMaterials({peek});
    ASSERT_TRUE(choice->ChooseMaterial(peek.name));
    EXPECT_EQ(Spin("CLWSpeed_PBSuperSpin")->value(), 2523);
    EXPECT_EQ(Spin("CTWSpeed")->value(), 1081);
    EXPECT_EQ(Spin("WDensity")->value(), 1300);
    EXPECT_EQ(Spin("WAttenuation")->value(), 0);
    // Typing a density keeps the choice: the material is still the one the speeds name.
    Spin("WDensity")->setValue(1320);
    EXPECT_EQ(choice->MaterialName(), peek.name);
    EXPECT_FALSE(form->IdlePass());
    EXPECT_EQ(Params.WDensity, 1320.0f);
    EXPECT_EQ(Params.CTWSpeed, 1081.0f);
}

}  // namespace
