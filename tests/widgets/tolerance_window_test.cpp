// The "Допуски" window inside the main window on a recording device: opened by its button and
// menu entry, following the project editor frame by frame, its verdict, curves and map against
// the analysis of the store, the yield run in pieces against the one-go estimate of the same
// seed, and the table and picture it saves.
#include "app/MainWindow.h"
#include "app/ToleranceWindow.h"
#include "editors/ProjectEditor.h"
#include "editors/SceneEditor.h"
#include "editors/SpinEdit.h"
#include "model/Params.h"
#include "platform/RecordingDevice.h"
#include "report/ToleranceWriters.h"
#include "tests/support/FakeMessages.h"

#include <QAreaSeries>
#include <QChart>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QValueAxis>

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Inputs = std::vector<std::pair<const char*, double>>;

// A DN150 steel pipe, its transverse wave slowing as it warms, the waveguide more so, over
// −20 … +80 °C.
const Inputs Dn150 = {{"DPipePBSuperSpin", 168.3},     {"HPipePBSuperSpin", 7.1},  {"ChordLengthPBSuperSpin", 70.5},
                      {"ShiftFocusPBSuperSpin", 80.6}, {"M_PBSuperSpin", 30},      {"CTPipe_PBSuperSpin", 3230},
                      {"CLWSpeed_PBSuperSpin", 2540},  {"CTPipePerKelvin", -0.55}, {"CLWSpeedPerKelvin", -2.15},
                      {"TemperatureMin", -20},         {"TemperatureMax", 80},     {"ToleranceRodAngle", 0.2},
                      {"ToleranceHole", 0.1}};

class ToleranceWindowTest : public ::testing::Test {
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
    ToleranceWindow* Open()
    {
        form->findChild<QToolButton*>("ToleranceButton")->click();
        return form->Tolerance();
    }
    // Sets the inputs in the project editor; the next frame takes them into the store.
    void Set(const Inputs& inputs)
    {
        for (const auto& [name, value] : inputs) {
            SpinEdit* spin = pipe->findChild<SpinEdit*>(name);
            ASSERT_NE(spin, nullptr) << name;
            spin->setValue(value);
        }
        EXPECT_FALSE(form->IdlePass());
    }

    std::unique_ptr<MainWindow> form;
    ProjectEditor* pipe = nullptr;  // owned by the main window
};

TEST_F(ToleranceWindowTest, VerdictFollowsTheProjectEditor)
{
    ToleranceWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Допуски");
    EXPECT_EQ(form->findChild<QToolButton*>("ToleranceButton")->toolTip(),
              "Работает ли проект во всём диапазоне температур при допусках изготовления");

    struct Case {
        const char* what;
        Inputs inputs;
        bool works;
    };
    const Case cases[] = {
        // I′ passes the hole at +20 °C and the ray leaves the reflector at +27.3 °C.
        {"DN150 over -20...+80 °C", Dn150, false},
        {"a waveguide whose speed changes less, cut to ±0.1°",
         {{"CLWSpeedPerKelvin", -0.5}, {"ToleranceRodAngle", 0.1}},
         true},
        {"the same with the hole drilled ±1.5 mm off", {{"ToleranceHole", 1.5}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set(c.inputs);
        const ToleranceReport expected = MakeToleranceReport(Params, 0);
        EXPECT_EQ(expected.Works, c.works);
        EXPECT_EQ(window->Report().Design, expected.Design);
        const QLabel* verdict = window->findChild<QLabel*>("VerdictLabel");
        EXPECT_EQ(verdict->text().toStdString(), ToleranceVerdict(expected, "."));
        EXPECT_EQ(verdict->styleSheet().contains("#c00000"), !c.works);
        // The worst corner's curve and the working range's ends as the analysis has them.
        const ToleranceWindow::TemperaturePlot& plot = window->Temperature();
        EXPECT_EQ(plot.temperatureAxis->min(), -20.0);
        EXPECT_EQ(plot.temperatureAxis->max(), 80.0);
        ASSERT_TRUE(expected.Worst);
        for (const QPointF& point : plot.worst->points()) {
            const BuildState state = EvaluateBuild(expected.Design, expected.Worst->Corner, point.x());
            ASSERT_TRUE(state.Miss);
            EXPECT_DOUBLE_EQ(point.y(), *state.Miss);
        }
        EXPECT_EQ(plot.workingFrom->isVisible(), expected.WorkingFrom || expected.WorkingTo);
        if (expected.WorkingTo) {
            EXPECT_EQ(plot.workingTo->points().value(0).x(), *expected.WorkingTo);
        }
    }

    // Closing only hides; the menu entry brings the same window back.
    window->close();
    for (QAction* action : form->menuBar()->actions())
        if (QString(action->text()).remove(u'&') == "Допуски") action->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(form->Tolerance(), window);
}

TEST_F(ToleranceWindowTest, MapShowsTheTemperatureLineAcrossTheWorkingRegion)
{
    ToleranceWindow* window = Open();
    Set(Dn150);
    const ToleranceDesign& design = window->Report().Design;
    const ToleranceWindow::MapPlot& map = window->Map();
    // The line's ends: each speed's change in percent at the range's ends.
    const QList<QPointF> line = map.temperatureLine->points();
    ASSERT_EQ(line.size(), ToleranceTemperatureCount);
    EXPECT_NEAR(line.first().x(), 100 * -0.55 * (-20 - 20) / design.PipeSpeed, 1e-4);
    EXPECT_NEAR(line.first().y(), 100 * -2.15 * (-20 - 20) / design.WaveguideSpeed, 1e-4);
    EXPECT_NEAR(line.last().y(), 100 * -2.15 * (80 - 20) / design.WaveguideSpeed, 1e-4);
    EXPECT_EQ(map.hot->points().value(0), line.last());
    EXPECT_EQ(map.cold->points().value(0), line.first());

    // The region's edges are where the miss reaches the allowed one or the ray is lost, and the
    // design point lies inside.
    const SensitivityDesign speeds = MakeSensitivityDesign(Params);
    const double allowed = design.In.AllowedMiss;
    const QList<QPointF> top = map.regionTop->points(), bottom = map.regionBottom->points();
    ASSERT_EQ(top.size(), bottom.size());
    ASSERT_GT(top.size(), ToleranceWindow::MapSteps / 2);
    for (qsizetype i = 0; i < top.size(); i += 10) {
        for (const QPointF& edge : {top[i], bottom[i]}) {
            if (edge.y() <= map.waveguideAxis->min() || edge.y() >= map.waveguideAxis->max()) continue;
            const SpeedDrift inside = DriftAt(speeds, edge.x(), edge.y());
            ASSERT_TRUE(inside.Ray) << edge.x() << " " << edge.y();
            EXPECT_LE(inside.Ray->Miss, allowed);
            EXPECT_NEAR(inside.Ray->Miss, allowed, 1e-3 * allowed) << edge.x() << " " << edge.y();
        }
        EXPECT_LT(bottom[i].y(), top[i].y());
    }
    bool designInside = false;
    for (qsizetype i = 0; i < top.size(); ++i)
        if (std::fabs(top[i].x()) < 1e-9) designInside = bottom[i].y() < 0 && top[i].y() > 0;
    EXPECT_TRUE(designInside);
}

TEST_F(ToleranceWindowTest, YieldRunsInPiecesToTheEstimateOfItsSeed)
{
    ToleranceWindow* window = Open();
    Set(Dn150);
    // Over +15 … +25 °C some builds work; those whose speeds are 2 % off lose the wave.
    Set({{"TemperatureMin", 15}, {"TemperatureMax", 25}, {"ToleranceSpeedPercent", 2}});
    window->SamplesSpin->setValue(5000);
    window->SeedSpin->setValue(7);
    EXPECT_TRUE(window->YieldRunning());
    EXPECT_FALSE(window->Report().Yield);

    // Each pass of the event loop takes one piece and shows the progress; three pieces end it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->YieldRunning());
    EXPECT_EQ(window->Progress->value(), ToleranceWindow::BuildsPerPiece);
    EXPECT_FALSE(window->Progress->isHidden());
    for (int pass = 0; pass < 10 && window->YieldRunning(); ++pass) QCoreApplication::processEvents();
    ASSERT_FALSE(window->YieldRunning());
    EXPECT_TRUE(window->Progress->isHidden());

    const YieldEstimate expected = EstimateYield(window->Report().Design, 5000, 7, ToleranceTemperatureCount);
    ASSERT_TRUE(window->Report().Yield);
    const YieldEstimate& shown = *window->Report().Yield;
    EXPECT_EQ(shown.WorstMiss, expected.WorstMiss);
    EXPECT_EQ(shown.Working, expected.Working);
    EXPECT_GT(expected.Working, 0);
    EXPECT_LT(expected.Working, 5000);
    EXPECT_EQ(
        window->Histogram().chart->title(),
        QString("Выход годных %1 % (%2 из 5000, зерно 7)").arg(expected.Yield * 100, 0, 'f', 1).arg(expected.Working));

    // The histogram: tenths of the allowed miss up to three times it, then the larger misses,
    // then the builds that lose the wave or leave the wall.
    const double width = window->Report().Design.In.AllowedMiss / 10;
    std::vector<int> counts(ToleranceWindow::HistogramBins + 2);
    for (double miss : expected.WorstMiss) {
        if (std::isinf(miss))
            ++counts.back();
        else if (miss >= width * ToleranceWindow::HistogramBins)
            ++counts[ToleranceWindow::HistogramBins];
        else
            ++counts[std::size_t(miss / width)];
    }
    EXPECT_GT(counts.back(), 0);
    EXPECT_EQ(window->HistogramCounts(), counts);
    const QList<QPointF> bars = window->Histogram().countsTop->points();
    ASSERT_EQ(bars.size(), 2 * ToleranceWindow::HistogramBins);
    for (int i = 0; i < ToleranceWindow::HistogramBins; ++i) {
        EXPECT_EQ(bars[2 * i].y(), counts[i]) << i;
        EXPECT_NEAR(bars[2 * i].x(), width * i, 1e-12);
    }
    EXPECT_EQ(window->Histogram().failedTop->points().value(0).y(), counts.back());
    EXPECT_EQ(window->Histogram().allowedLine->points().value(0).x(), width * 10);

    // An edit starts the run anew, for the new design.
    Set({{"ToleranceHole", 0.3}});
    EXPECT_TRUE(window->YieldRunning());
    EXPECT_FALSE(window->Report().Yield);
    window->FinishYieldNow();
    ASSERT_TRUE(window->Report().Yield);
    EXPECT_EQ(window->Report().Yield->WorstMiss,
              EstimateYield(MakeToleranceDesign(Params), 5000, 7, ToleranceTemperatureCount).WorstMiss);
}

TEST_F(ToleranceWindowTest, SavesTheTableAndThePicture)
{
    ToleranceWindow* window = Open();
    Set(Dn150);
    window->SamplesSpin->setValue(1000);
    window->FinishYieldNow();
    QTemporaryDir dir;
    const auto messages = std::make_shared<FakeMessages>();
    window->Messages = messages;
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
    const QByteArray csv = read("table.csv");
    EXPECT_EQ(csv.toStdString(), WriteTolerance(window->Report(), ToleranceFormat::Csv));
    EXPECT_TRUE(csv.startsWith("temperature_c,pipe_speed,waveguide_speed,incidence_angle_deg,miss_mm,works\r\n"));
    EXPECT_EQ(csv.count('\n'), 1 + ToleranceTemperatureCount);

    saveAs(window->SaveTableButton, "analysis", "JSON (*.json)");
    const QByteArray json = read("analysis.json");
    EXPECT_EQ(json.toStdString(), WriteTolerance(window->Report(), ToleranceFormat::Json));
    EXPECT_TRUE(json.contains("\"Samples\": 1000")) << json.toStdString();

    saveAs(window->SavePlotButton, "plot", "SVG (*.svg)");
    const QByteArray svg = read("plot.svg");
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
    saveAs(window->SavePlotButton, "plot.png", "SVG (*.svg)");  // the typed extension wins
    const QImage png = QImage::fromData(read("plot.png"), "PNG");
    EXPECT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), 2 * window->findChild<QWidget*>("Plots")->size());
    EXPECT_TRUE(messages->errors.empty());

    saveAs(window->SaveTableButton, "missing/table.csv", "CSV (*.csv)");
    ASSERT_EQ(messages->errors.size(), 1u);
    EXPECT_TRUE(messages->errors[0].contains("table.csv"));
}

}  // namespace
