// The "Детали" window and the status bar note inside the main window on a recording device:
// opened by its button and menu entry, following the project editor frame by frame, copying
// and saving the report.
#include "app/DetailsWindow.h"
#include "app/MainWindow.h"
#include "app/StatusPanel.h"
#include "app/StatusTexts.h"
#include "editors/ProjectEditor.h"
#include "editors/RadioGroup.h"
#include "editors/SceneEditor.h"
#include "editors/SpinEdit.h"
#include "model/Params.h"
#include "model/fit/PartsFit.h"
#include "platform/RecordingDevice.h"
#include "tests/support/FakeMessages.h"
#include "tests/support/MainWindowEditors.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>
#include <memory>

namespace {

class DetailsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Params = Parameters{};
        form = std::make_unique<MainWindow>([] { return std::unique_ptr<d3d::Direct3D>(new d3d::RecordingDirect3D); });
        ASSERT_TRUE(form->Start());
        GiveEditors(*form, pipe, scene);
        form->OnApplicationActive();
        form->OnActivated();
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        form.reset();
        Params = Parameters{};
    }
    DetailsWindow* OpenDetails()
    {
        form->findChild<QToolButton*>("DetailsButton")->click();
        return form->Details();
    }
    QString Cell(const char* name) const
    {
        auto* label = form->Details()->findChild<QLabel*>(name);
        return label ? label->text() : QString("(none)");
    }
    QLabel* Note() const { return form->findChild<QLabel*>("PathStateNote"); }
    // The note's tooltip: the reasons, then a blank line and the waves in the pipe.
    QString NoteReasons() const { return Note()->toolTip().section("\n\n", 0, 0); }
    void SetSpin(const char* name, double value) { pipe->findChild<SpinEdit*>(name)->setValue(value); }

    std::unique_ptr<MainWindow> form;
    ProjectEditor* pipe = nullptr;  // owned by the main window
    SceneEditor* scene = nullptr;
};

TEST_F(DetailsWindowTest, FollowsTheProjectEditorFrameByFrame)
{
    EXPECT_FALSE(form->IdlePass());
    // A valid path: the status bar speaks only of the bracket's lugs, which do not fit.
    EXPECT_EQ(Note()->text(), "Замечания к конструкции");

    DetailsWindow* details = OpenDetails();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->isVisible());
    EXPECT_EQ(details->windowTitle(), "Детали");
    EXPECT_EQ(Cell("IncidenceAngle"), "76.55");
    EXPECT_EQ(Cell("RefractionAngle"), "54.83");
    EXPECT_EQ(Cell("ChordPoint.y"), "21.065");
    EXPECT_EQ(Cell("WaveguideDir.z"), "0.7372");
    EXPECT_EQ(Cell("CriticalAngle"), "—");
    EXPECT_EQ(Cell("PathValid"), "да");
    EXPECT_EQ(Cell("RoundTripTime"), "23.448");
    EXPECT_EQ(Cell("RecommendedChordLength"), "23.2");
    EXPECT_EQ(Cell("ChordLengthDeviation"), "-0.2");
    EXPECT_EQ(Cell("RayIntrusionDepth"), "—");
    // The polymer rod sends only the shear wave; a 2.82 % faster pipe loses it.
    EXPECT_EQ(Cell("FirstCriticalAngle"), "27.47");
    EXPECT_EQ(Cell("SecondCriticalAngle"), "57.19");
    EXPECT_EQ(Cell("ModesInPipe"), "поперечная под углом 76,6°");
    EXPECT_EQ(Cell("SecondModeAngle"), "—");
    EXPECT_EQ(Cell("SpeedMarginPipePercent"), "2.82");
    EXPECT_EQ(Cell("SpeedMarginWaveguidePercent"), "-2.74");
    EXPECT_TRUE(Note()->toolTip().contains("Запас до потери волны: скорость в трубе +2.82 %, в волноводе -2.74 %"))
        << Note()->toolTip().toStdString();

    // Slower transverse waves than the waveguide's: beyond the critical angle.
    SetSpin("CTPipe_PBSuperSpin", 2000);
    EXPECT_EQ(Cell("RefractionAngle"), "54.83");  // the next frame shows it
    EXPECT_FALSE(form->IdlePass());
    EXPECT_EQ(Cell("RefractionAngle"), "—");  // no refracted wave: no angle
    EXPECT_EQ(Cell("CriticalAngle"), "46.88");
    EXPECT_EQ(Cell("CriticalMargin"), "-29.67");
    EXPECT_EQ(Cell("PathValid"), "нет");
    EXPECT_EQ(Cell("PathFaultsLabel"), QString::fromStdString(PathFaultText(PathFault::NoRefractedWave)));
    EXPECT_FALSE(Note()->isHidden());
    EXPECT_EQ(NoteReasons(), QString::fromStdString(PathFaultText(PathFault::NoRefractedWave)));

    // More reasons join the first: a focus above the pipe, and the reflector's hole with it;
    // mending both inputs clears the window and the note.
    SetSpin("ShiftFocusPBSuperSpin", 30);
    EXPECT_FALSE(form->IdlePass());
    EXPECT_EQ(NoteReasons(),
              QStringList({QString::fromStdString(PathFaultText(PathFault::FocusOutsideWall)),
                           QString::fromStdString(PathFaultText(PathFault::RayFromOutside)),
                           QString::fromStdString(PathFaultText(PathFault::NoRefractedWave)),
                           QString::fromStdString(PathFaultText(PathFault::ReflectorOutsideWall))})
                  .join('\n'));
    EXPECT_EQ(Cell("FocusRadius"), "30.000");
    EXPECT_EQ(Cell("PathFaultsLabel"), NoteReasons());
    SetSpin("CTPipe_PBSuperSpin", 3260);
    SetSpin("ShiftFocusPBSuperSpin", 21);
    EXPECT_FALSE(form->IdlePass());
    EXPECT_EQ(Note()->text(), "Замечания к конструкции");
    EXPECT_TRUE(details->findChild<QLabel*>("PathFaultsLabel")->isHidden());
    EXPECT_EQ(Cell("IncidenceAngle"), "76.55");

    // Closing only hides; the menu entry brings the same window back.
    details->close();
    EXPECT_FALSE(details->isVisible());
    for (QAction* action : form->menuBar()->actions())
        if (QString(action->text()).remove(u'&') == "Детали") action->trigger();
    EXPECT_TRUE(details->isVisible());
    EXPECT_EQ(form->Details(), details);
}

// The note is red while the path fails, amber while it holds but the parts do not fit, and
// gone when both are well; the window lists the warnings above its figures.
TEST_F(DetailsWindowTest, NoteIsAmberWhileOnlyThePartsDoNotFit)
{
    const auto warnings = [] {
        QStringList texts;
        for (const FitWarning& w : CheckPartsFit(Params).Warnings) texts << QString::fromStdString(w.Text);
        return texts.join('\n');
    };
    EXPECT_FALSE(form->IdlePass());
    DetailsWindow* details = OpenDetails();
    // The start project: the bracket's lugs reach into the pipe wall and past the housing's front.
    ASSERT_FALSE(warnings().isEmpty());
    EXPECT_FALSE(Note()->isHidden());
    EXPECT_TRUE(Note()->styleSheet().contains("#b36b00"));
    EXPECT_EQ(NoteReasons(), "Конструкция:\n" + warnings());
    EXPECT_EQ(Cell("FitWarningsLabel"), warnings());
    EXPECT_EQ(Cell("PartsFit"), "нет");
    EXPECT_TRUE(details->findChild<QLabel*>("PathFaultsLabel")->isHidden());

    // A path that fails turns the note red; its tooltip keeps the warnings after the reasons.
    SetSpin("CTPipe_PBSuperSpin", 2000);
    EXPECT_FALSE(form->IdlePass());
    EXPECT_EQ(Note()->text(), "Нет пути звука");
    EXPECT_TRUE(Note()->styleSheet().contains("#c00000"));
    EXPECT_TRUE(Note()->toolTip().contains("\n\nКонструкция:\n" + warnings())) << Note()->toolTip().toStdString();

    // The bracket on top has no lugs: with the path mended, nothing is left to say.
    SetSpin("CTPipe_PBSuperSpin", 3260);
    pipe->findChild<RadioGroup*>("ScobaRadioGroup")->SetItemIndex(1);
    EXPECT_FALSE(form->IdlePass());
    EXPECT_TRUE(warnings().isEmpty());
    EXPECT_TRUE(Note()->isHidden());
    EXPECT_TRUE(details->findChild<QLabel*>("FitWarningsLabel")->isHidden());
    EXPECT_EQ(Cell("PartsFit"), "да");
}

// Every tooltip of the window is Russian text, never a key; a dash says why it stands there.
TEST_F(DetailsWindowTest, TooltipsSayWhatAValueIsAndWhyItIsMissing)
{
    EXPECT_EQ(form->findChild<QToolButton*>("DetailsButton")->toolTip(), "Углы, точки и направления пути звука");
    DetailsWindow* details = OpenDetails();
    auto tip = [&](const char* name) { return details->findChild<QLabel*>(name)->toolTip(); };
    EXPECT_EQ(tip("IncidenceAngle"), "Угол падения I, °");
    EXPECT_EQ(tip("ChordPoint.y"), "Конец хорды, Y, мм");
    EXPECT_EQ(tip("CriticalAngle"),
              "Критический угол падения: скорость звука в трубе (3260 м/с) не меньше скорости в "
              "волноводе (2740 м/с): преломлённая волна есть при любом угле падения, "
              "критического угла нет");
    const QRegularExpression cyrillic("[А-Яа-яЁё]");
    for (const QLabel* label : details->findChildren<QLabel*>()) {
        if (!label->toolTip().isEmpty()) {
            EXPECT_TRUE(label->toolTip().contains(cyrillic)) << label->objectName().toStdString();
        }
    }

    SetSpin("CTPipe_PBSuperSpin", 2000);  // now there is one
    EXPECT_FALSE(form->IdlePass());
    EXPECT_EQ(tip("CriticalAngle"), "Критический угол падения, °");
}

// The note, amber (the start project's lugs) or red, has its room at the window's first size:
// shown, it is whole, and every panel beside it keeps its longest text.
TEST_F(DetailsWindowTest, StatusBarHasRoomForTheNote)
{
    form->show();
    for (const char* note : {"Замечания к конструкции", "Нет пути звука"}) {
        SCOPED_TRACE(note);
        if (QString(note) == "Нет пути звука") SetSpin("CTPipe_PBSuperSpin", 2000);
        EXPECT_FALSE(form->IdlePass());
        ASSERT_FALSE(Note()->isHidden());
        EXPECT_EQ(Note()->text(), note);
        const QList<StatusPanel*> panels = form->statusBar()->findChildren<StatusPanel*>();
        ASSERT_EQ(panels.size(), 4);
        for (int i = 0; i < 4; ++i) panels[i]->setText(WidestStatusText(i));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        form->statusBar()->layout()->activate();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(panels[i]->ShownText(), panels[i]->text()) << i;
        EXPECT_GE(Note()->width(), Note()->sizeHint().width());
        EXPECT_GT(Note()->geometry().left(), panels[3]->geometry().right());
        EXPECT_LE(Note()->geometry().right(), form->statusBar()->rect().right());
    }
}

TEST_F(DetailsWindowTest, NumbersInTheUsersLocaleAndOnTheClipboard)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    DetailsWindow* details = OpenDetails();
    EXPECT_EQ(Cell("IncidenceAngle"), "76,55");
    EXPECT_EQ(Cell("PiezoEnd.x"), "18,767");

    details->findChild<QPushButton*>("CopyButton")->click();
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    EXPECT_TRUE(lines.contains("Угол падения I\t°\t76,55"));
    EXPECT_TRUE(lines.contains("Конец хорды\tмм\t11,500\t21,065\t21,000"));
}

TEST_F(DetailsWindowTest, SavesCsvOrJsonByExtensionOrFilter)
{
    DetailsWindow* details = OpenDetails();
    QTemporaryDir dir;
    const auto messages = std::make_shared<FakeMessages>();
    details->Messages = messages;
    const std::vector<QString>& errors = messages->errors;
    auto saveAs = [&](const QString& name, const QString& filter) {
        details->ChooseFile = [&](QString& fileName, QString& selected) {
            fileName = dir.filePath(name);
            selected = filter;
            return true;
        };
        details->findChild<QPushButton*>("SaveButton")->click();
    };
    auto read = [&](const QString& name) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    saveAs("plain", DetailsWindow::JsonFilter);  // no extension: the filter's is added
    const QJsonObject json = QJsonDocument::fromJson(read("plain.json")).object();
    EXPECT_NEAR(json["IncidenceAngle"].toDouble(), 76.553, 1e-3);
    EXPECT_TRUE(json["PathValid"].toBool());

    // The record: the inputs and where it comes from.
    EXPECT_EQ(json["inputs"]["ChordLength"].toDouble(), Params.ChordLength);
    EXPECT_EQ(json["document"]["ProjectFile"].toString(), "");

    saveAs("table.csv", DetailsWindow::JsonFilter);  // the typed extension wins
    EXPECT_TRUE(read("table.csv").startsWith("section,key,label,unit,value\r\ninputs,"));

    // For a spreadsheet: the byte-order mark, and the system's decimal mark (";" between fields
    // where it is ","), whatever the language the window shows numbers in.
    const bool comma = QLocale::system().decimalPoint() == u',';
    for (const QLocale& shown :
         {QLocale(QLocale::Russian, QLocale::Russia), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(shown);
        saveAs("sheet.csv", DetailsWindow::SpreadsheetFilter());
        QLocale::setDefault(QLocale::c());
        const QByteArray sheet = read("sheet.csv");
        EXPECT_TRUE(sheet.startsWith(comma ? "\xEF\xBB\xBFsection;key;label;unit;value\r\n"
                                           : "\xEF\xBB\xBFsection,key,label,unit,value\r\n"))
            << sheet.left(40).toStdString();
        EXPECT_TRUE(sheet.contains(comma ? "inputs;PEPLength;Толщина пьезопластины;мм;0,4\r\n"
                                         : "inputs,PEPLength,Толщина пьезопластины,мм,0.4\r\n"));
    }

    // A folder that does not exist: the user is told, nothing is written.
    saveAs("missing/report.json", DetailsWindow::JsonFilter);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains("report.json")) << errors[0].toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/report.json")));

    // Cancel writes nothing.
    details->ChooseFile = [](QString&, QString&) { return false; };
    details->findChild<QPushButton*>("SaveButton")->click();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

}  // namespace
