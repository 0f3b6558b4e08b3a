// The "Чувствительность" window inside the main window on a recording device: opened by its
// button and menu entry, its curves following the project editor frame by frame, the tolerance
// following the reflector until the user sets it, and the table and picture it saves.
#include "app/MainWindow.h"
#include "app/SensitivityWindow.h"
#include "editors/ProjectEditor.h"
#include "editors/RadioGroup.h"
#include "editors/SceneEditor.h"
#include "editors/SpinEdit.h"
#include "model/Params.h"
#include "platform/RecordingDevice.h"
#include "tests/support/FakeMessages.h"

#include <QAreaSeries>
#include <QChart>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>
#include <memory>

namespace {

class SensitivityWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Params = Parameters{};
        form = std::make_unique<MainWindow>([] { return std::unique_ptr<d3d::Direct3D>(new d3d::RecordingDirect3D); });
        ASSERT_TRUE(form->Start());
        pipe = new ProjectEditor(&form->Loop().Textures());
        form->SetEditors(pipe, new SceneEditor);
        form->OnApplicationActive();
        form->OnActivated();
        EXPECT_FALSE(form->IdlePass());
    }
    void TearDown() override
    {
        form.reset();
        Params = Parameters{};
    }
    SensitivityWindow* Open()
    {
        form->findChild<QToolButton*>("SensitivityButton")->click();
        return form->Sensitivity();
    }
    void SetSpin(const char* name, double value) { pipe->findChild<SpinEdit*>(name)->setValue(value); }

    // The curves of a plot against the store's design: the refracted points, in order.
    static void ExpectCurvesOfTheStore(const SensitivityWindow::Plot& plot, bool pipeChange)
    {
        const SensitivityDesign design = MakeSensitivityDesign(Params);
        const QList<QPointF> miss = plot.miss->points(), change = plot.incidenceChange->points();
        ASSERT_EQ(miss.size(), change.size());
        ASSERT_FALSE(miss.isEmpty());
        for (qsizetype i = 0; i < miss.size(); i += 25) {
            const double x = miss[i].x();
            const SpeedDrift d = pipeChange ? DriftAt(design, x, 0) : DriftAt(design, 0, x);
            ASSERT_TRUE(d.Ray) << x;
            EXPECT_NEAR(miss[i].y(), d.Ray->Miss, 1e-12) << x;
            EXPECT_NEAR(change[i].y(), d.Ray->IncidenceChange, 1e-12) << x;
        }
    }

    std::unique_ptr<MainWindow> form;
    ProjectEditor* pipe = nullptr;  // owned by the main window
};

TEST_F(SensitivityWindowTest, CurvesFollowTheProjectEditorFrameByFrame)
{
    SensitivityWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Чувствительность");
    ExpectCurvesOfTheStore(window->PipePlot(), true);
    ExpectCurvesOfTheStore(window->WaveguidePlot(), false);
    // Defaults: I = 76.55°, so beyond +2.8 % in the pipe the ray is gone and the curve stops.
    const QList<QPointF> pipeMiss = window->PipePlot().miss->points();
    EXPECT_EQ(pipeMiss.first().x(), -5.0);
    EXPECT_LT(pipeMiss.last().x(), 2.9);
    EXPECT_EQ(window->WaveguidePlot().miss->points().last().x(), 10.0);
    // A dotted line marks where the refracted wave ends, just past the curve's last point.
    const double sinI = window->Design().SinIncidence;
    const QList<QPointF> lost = window->PipePlot().waveLost->points();
    ASSERT_EQ(lost.size(), 2);
    EXPECT_NEAR(lost[0].x(), (1 / sinI - 1) * 100, 1e-9);
    EXPECT_EQ(lost[0].x(), lost[1].x());
    EXPECT_GE(lost[0].x(), pipeMiss.last().x());
    EXPECT_NEAR(window->WaveguidePlot().waveLost->points().value(0).x(), (sinI - 1) * 100, 1e-9);
    // The axes' numbers follow the interface's decimal mark.
    EXPECT_TRUE(window->PipePlot().chart->localizeNumbers());

    // Case L, and the chord nearer the reflector, I ≈ 62°: far from the critical angle, the whole
    // range has a ray.
    const QList<QPointF> before = window->PipePlot().miss->points();
    SetSpin("CLPipe_PBSuperSpin", 5900);
    pipe->findChild<RadioGroup*>("CaseRadioGroup")->findChildren<QRadioButton*>().at(1)->click();
    SetSpin("M_PBSuperSpin", 3);
    EXPECT_EQ(window->PipePlot().miss->points(), before);  // the next frame shows it
    EXPECT_FALSE(form->IdlePass());
    EXPECT_EQ(window->Design().PipeSpeed, 5900.0);
    EXPECT_LT(window->Design().IncidenceAngle, 65);
    EXPECT_TRUE(window->findChild<QLabel*>("PathFaultsLabel")->isHidden());
    EXPECT_EQ(window->PipePlot().miss->points().size(), SensitivityWindow::PlotPoints);
    ExpectCurvesOfTheStore(window->PipePlot(), true);
    ExpectCurvesOfTheStore(window->WaveguidePlot(), false);

    // Without a nominal path there is nothing to plot, and the window says why.
    SetSpin("ShiftFocusPBSuperSpin", 30);
    EXPECT_FALSE(form->IdlePass());
    EXPECT_TRUE(window->PipePlot().miss->points().isEmpty());
    EXPECT_FALSE(window->findChild<QLabel*>("PathFaultsLabel")->isHidden());
    EXPECT_TRUE(window->findChild<QLabel*>("PathFaultsLabel")
                    ->text()
                    .contains(QString::fromStdString(PathFaultText(PathFault::RayFromOutside))));

    // Closing only hides; the menu entry brings the same window back.
    window->close();
    for (QAction* action : form->menuBar()->actions())
        if (QString(action->text()).remove(u'&') == "Чувствительность") action->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(form->Sensitivity(), window);
}

TEST_F(SensitivityWindowTest, ToleranceFollowsTheReflectorUntilTheUserSetsIt)
{
    SensitivityWindow* window = Open();
    EXPECT_DOUBLE_EQ(window->Tolerance(), Params.ReflDiameter / 2.0);
    SetSpin("ReflDiameterPBSuperSpin", 6);
    EXPECT_FALSE(form->IdlePass());
    EXPECT_DOUBLE_EQ(window->Tolerance(), 3.0);
    EXPECT_EQ(window->PipePlot().toleranceTop->points().first().y(), 3.0);
    EXPECT_TRUE(window->RangeText().startsWith("Промах не больше 3.00 мм")) << window->RangeText().toStdString();

    window->ToleranceSpin->setValue(0.5);
    EXPECT_EQ(window->WaveguidePlot().toleranceTop->points().last().y(), 0.5);
    SetSpin("ReflDiameterPBSuperSpin", 10);
    EXPECT_FALSE(form->IdlePass());
    EXPECT_DOUBLE_EQ(window->Tolerance(), 0.5);

    // The written range is where the miss reaches the tolerance.
    const std::optional<ToleratedChanges> range = ToleratedSpeedChanges(window->Design(), 0.5);
    ASSERT_TRUE(range && range->Pipe.Low);
    const SpeedDrift end = DriftAt(window->Design(), *range->Pipe.Low, 0);
    ASSERT_TRUE(end.Ray);
    EXPECT_NEAR(end.Ray->Miss, 0.5, 1e-9);
    EXPECT_TRUE(window->RangeText().contains(QString("скорость в трубе от %1").arg(*range->Pipe.Low, 0, 'f', 2)))
        << window->RangeText().toStdString();
}

TEST_F(SensitivityWindowTest, SavesThePlottedTableAndThePicture)
{
    SensitivityWindow* window = Open();
    QTemporaryDir dir;
    const auto messages = std::make_shared<FakeMessages>();
    window->Messages = messages;
    const std::vector<QString>& errors = messages->errors;
    auto saveAs = [&](QPushButton* button, const QString& name, const QString& filter) {
        window->ChooseFile = [&](QString& fileName, const QString&, QString& selected) {
            fileName = dir.filePath(name);
            selected = filter;
            return true;
        };
        button->click();
    };
    auto read = [&](const QString& name) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    saveAs(window->SaveTableButton, "table", "CSV (*.csv)");
    const QList<QByteArray> lines = read("table.csv").split('\n');
    // A header, both curves' points (those beyond the critical angle with empty figures), an empty tail.
    ASSERT_EQ(lines.size(), 2 + 2 * SensitivityWindow::PlotPoints);
    EXPECT_EQ(lines[0],
              "pipe_speed_change_percent,waveguide_speed_change_percent,pipe_speed,waveguide_speed,"
              "incidence_angle_deg,incidence_change_deg,miss_mm,transmission_in,transmission_back\r");
    const QList<QByteArray> first = lines[1].trimmed().split(',');
    ASSERT_EQ(first.size(), 9);
    EXPECT_EQ(first.mid(0, 4), (QList<QByteArray>{"-5", "0", "3097", "2740"}));
    const SpeedDrift expected = DriftAt(window->Design(), -5, 0);
    ASSERT_TRUE(expected.Ray);
    EXPECT_NEAR(first[4].toDouble(), expected.Ray->IncidenceAngle, 1e-7);
    EXPECT_NEAR(first[5].toDouble(), expected.Ray->IncidenceChange, 1e-7);
    EXPECT_NEAR(first[6].toDouble(), expected.Ray->Miss, 1e-7);
    EXPECT_EQ(lines[SensitivityWindow::PlotPoints], "5,0,3423,2740,,,,,\r");  // beyond the critical angle
    EXPECT_EQ(lines[SensitivityWindow::PlotPoints + 1].left(6), "0,-10,");

    saveAs(window->SavePlotButton, "plot", "SVG (*.svg)");
    const QByteArray svg = read("plot.svg");
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
    EXPECT_TRUE(svg.contains("<polyline") || svg.contains("<path"));

    saveAs(window->SavePlotButton, "plot.png", "SVG (*.svg)");  // the typed extension wins
    const QImage png = QImage::fromData(read("plot.png"), "PNG");
    EXPECT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), 2 * window->findChild<QWidget*>("Plots")->size());

    saveAs(window->SaveTableButton, "missing/table.csv", "CSV (*.csv)");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains("table.csv"));
}

}  // namespace
