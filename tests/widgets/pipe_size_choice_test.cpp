// "Типоразмер" on the project editor's page "Труба", through its real drop-downs and spin edits
// in the main window: a size chosen sets the diameter and wall as one step of the history, a
// value typed turns it into "Свой размер", and a project keeps the size by its name.
#include "pipes/PipeTable.h"

#include "app/InputHistory.h"
#include "app/MainWindow.h"
#include "app/ProjectSession.h"
#include "editors/PipeSizeChoice.h"
#include "editors/ProjectControls.h"
#include "editors/ProjectEditor.h"
#include "editors/SceneEditor.h"
#include "editors/SpinEdit.h"
#include "materials/MaterialLibrary.h"
#include "model/Params.h"
#include "platform/RecordingDevice.h"
#include "project/ProjectFile.h"
#include "tests/support/FakeMessages.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>
#include <memory>

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

class PipeSizeChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings().clear();
        QLocale::setDefault(QLocale(QLocale::Russian));
        Params = Parameters{};
        form = std::make_unique<MainWindow>(
            [] { return std::unique_ptr<d3d::Direct3D>(std::make_unique<d3d::RecordingDirect3D>()); });
        ASSERT_TRUE(form->Start());
        form->Project().SetMessages(messages);
        const QDir beside(QCoreApplication::applicationDirPath());
        materials.Load(beside.filePath("materials.json"), folder.filePath("materials.json"));
        pipes.Load(beside.filePath("pipes.json"), folder.filePath("pipes.json"));
        ASSERT_TRUE(pipes.Problems().isEmpty()) << pipes.Problems().toStdString();
        pipe = new ProjectEditor(&form->Loop().Textures());
        pipe->SetMaterialLibrary(&materials);
        pipe->SetPipeLibrary(&pipes);
        scene = new SceneEditor;
        form->SetEditors(pipe, scene);
        form->OnApplicationActive();
        controls = std::make_unique<ProjectControls>(*pipe, *scene, QCoreApplication::applicationDirPath());
        choice = pipe->SizeChoice();
        History().Clear();
    }
    void TearDown() override
    {
        EXPECT_TRUE(messages->errors.empty()) << messages->errors.front().toStdString();
        controls.reset();
        form.reset();
        Params = Parameters{};
        QLocale::setDefault(QLocale::system());
    }

    InputHistory& History() { return form->Project().History(); }
    // The steps done: undone ones do not count.
    int Steps() { return History().Stack().index(); }
    static void EventOver() { QCoreApplication::processEvents(); }

    double Diameter() const { return pipe->Control<SpinEdit>(Input::DPipe)->value(); }
    double Wall() const { return pipe->Control<SpinEdit>(Input::HPipe)->value(); }
    QString Name() const { return QString::fromStdString(pipe->Inputs().Text(Input::PipeSize)); }

    // The user picks an item of a drop-down as a click in its list does.
    static void Pick(QComboBox* box, const QString& text)
    {
        const int item = box->findText(text, Qt::MatchStartsWith);
        ASSERT_GE(item, 0) << text.toStdString();
        box->setCurrentIndex(item);
        emit box->activated(item);
        EventOver();
    }

    QTemporaryDir folder;
    MaterialLibrary materials;
    PipeLibrary pipes;
    std::shared_ptr<FakeMessages> messages = std::make_shared<FakeMessages>();
    std::unique_ptr<MainWindow> form;
    ProjectEditor* pipe = nullptr;  // owned by the main window
    SceneEditor* scene = nullptr;
    PipeSizeChoice* choice = nullptr;
    std::unique_ptr<ProjectControls> controls;
};

// Each drop-down takes a whole size: the standard the size nearest the diameter shown, the
// nominal size keeps the schedule, the series sets the wall; one step each, undone whole.
TEST_F(PipeSizeChoiceTest, ChoosingASizeSetsDiameterAndWallInOneStep)
{
    ASSERT_EQ(Diameter(), 48);
    ASSERT_EQ(Wall(), 6);
    ASSERT_EQ(choice->StandardBox()->currentText(), PipeSizeChoice::CustomSize());
    ASSERT_FALSE(choice->SizeBox()->isEnabled());

    const struct {
        QComboBox* box;
        const char* item;
        const char* name;
        double diameter, wall;
        const char* label;
    } steps[] = {
        // 48 mm is nearest NPS 1 1/2 (48,3 mm); of its walls 5,08 mm (XS, listed before Sch 80) nearest 6 mm.
        {choice->StandardBox(), "ASME B36.10M", "ASME B36.10M NPS 1 1/2 XS", 48.3, 5.08,
         "ASME B36.10M NPS 1 1/2 XS: 48,3 × 5,08 мм, сталь"},
        {choice->SizeBox(), "NPS 6 ", "ASME B36.10M NPS 6 XS", 168.3, 10.97, "ASME B36.10M NPS 6 XS: 168,3 × 10,97 мм"},
        {choice->SeriesBox(), "Sch 40 ", "ASME B36.10M NPS 6 Sch 40", 168.3, 7.11, "168,3 × 7,11 мм"},
        // 168,3 mm is nearest 160 mm; 7,7 mm (SDR 21) nearest 7,11 mm.
        {choice->StandardBox(), "ISO 4427", "ISO 4427 PE 160 SDR 21", 160, 7.7, "ISO 4427 PE 160 SDR 21: 160 × 7,7 мм"},
        {choice->SeriesBox(), "SDR 13,6", "ISO 4427 PE 160 SDR 13.6", 160, 11.8,
         "ISO 4427 PE 160 SDR 13,6: 160 × 11,8 мм, полиэтилен"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const double diameter = Diameter(), wall = Wall();
        const QString name = Name();
        const int steps = Steps();
        Pick(step.box, QString::fromUtf8(step.item));
        EXPECT_EQ(Name(), QString::fromUtf8(step.name));
        EXPECT_EQ(Diameter(), step.diameter);
        EXPECT_EQ(Wall(), step.wall);
        EXPECT_FLOAT_EQ(Params.RPipe, float(step.diameter / 2));  // the store follows
        EXPECT_TRUE(choice->SizeLabel()->text().contains(QString::fromUtf8(step.label)))
            << choice->SizeLabel()->text().toStdString();
        EXPECT_EQ(Steps(), steps + 1);
        EXPECT_TRUE(History().UndoAction()->text().startsWith(QStringLiteral("Отменить: Типоразмер ")))
            << History().UndoAction()->text().toStdString();

        History().Undo();
        EXPECT_EQ(Name(), name);
        EXPECT_EQ(Diameter(), diameter);
        EXPECT_EQ(Wall(), wall);
        EXPECT_EQ(choice->SizeName(), name);
        History().Redo();
        EXPECT_EQ(Name(), QString::fromUtf8(step.name));
        EXPECT_EQ(choice->SizeName(), QString::fromUtf8(step.name));
    }
    // The step names the sizes as the interface writes numbers.
    EXPECT_EQ(History().UndoAction()->text(),
              QStringLiteral("Отменить: Типоразмер ISO 4427 PE 160 SDR 21 → ISO 4427 PE 160 SDR 13,6"));

    Pick(choice->StandardBox(), PipeSizeChoice::CustomSize());
    EXPECT_EQ(Name(), QString());
    EXPECT_EQ(Diameter(), 160);  // the figures stay
    EXPECT_FALSE(choice->SeriesBox()->isEnabled());
}

// A diameter or wall typed that is not the size's turns the choice into "Свой размер" in the
// step of the typing; undone, the size comes back with its figures.
TEST_F(PipeSizeChoiceTest, TypingAValueTurnsTheChoiceIntoACustomSize)
{
    for (const Input field : {Input::DPipe, Input::HPipe}) {
        SCOPED_TRACE(EntryOf(field).key);
        ASSERT_TRUE(choice->ChooseSize("EN 10220 DN100 114.3x3.6"));
        EventOver();
        ASSERT_EQ(Name(), "EN 10220 DN100 114.3x3.6");
        EXPECT_EQ(choice->SeriesBox()->currentText(), QStringLiteral("3,6 мм"));  // the series is the wall
        const int steps = Steps();
        SpinEdit* spin = pipe->Control<SpinEdit>(field);
        QLineEdit* text = spin->findChild<QLineEdit*>();
        text->selectAll();
        QTest::keyClicks(text, "5");
        QTest::keyClick(spin, Qt::Key_Return);
        EventOver();
        EXPECT_EQ(spin->value(), 5);
        EXPECT_EQ(Name(), QString());
        EXPECT_EQ(choice->StandardBox()->currentText(), PipeSizeChoice::CustomSize());
        EXPECT_EQ(choice->SizeLabel()->text(), QStringLiteral("Диаметр и стенка введены вручную"));
        EXPECT_EQ(Steps(), steps + 1);

        History().Undo();
        EXPECT_EQ(Name(), "EN 10220 DN100 114.3x3.6");
        EXPECT_EQ(choice->StandardBox()->currentText(), "EN 10220");
        EXPECT_EQ(Diameter(), 114.3);
        EXPECT_EQ(Wall(), 3.6);
    }
}

// Saved and opened again, the project shows its size; a name the tables do not know, or one
// whose figures the tables have otherwise, opens as "Свой размер" with a note and the file's
// figures.
TEST_F(PipeSizeChoiceTest, AProjectKeepsTheSizeByItsName)
{
    ASSERT_TRUE(choice->ChooseSize("ISO 1452 PVC-U 110 SDR 17"));
    EventOver();
    const QString file = folder.filePath("труба.chordproj");
    QString error;
    ASSERT_TRUE(WriteProjectFile(file, controls->Collect(), error)) << error.toStdString();
    ProjectData saved;
    ASSERT_TRUE(ReadProjectFile(file, saved, error)) << error.toStdString();
    EXPECT_EQ(std::get<QString>(saved.project.value("PipeSize")), "ISO 1452 PVC-U 110 SDR 17");

    messages->saveChoice = SaveChoice::Discard;
    form->Project().NewProjectMenuClick();
    ASSERT_EQ(Name(), QString());
    ASSERT_TRUE(form->Project().OpenProject(file));
    EXPECT_EQ(Name(), "ISO 1452 PVC-U 110 SDR 17");
    EXPECT_EQ(choice->SeriesBox()->currentText(), QStringLiteral("SDR 17 — 6,6 мм"));
    EXPECT_TRUE(messages->notes.empty());

    const struct {
        const char* name;
        double wall;
        const char* note;
    } others[] = {
        {"ISO 1452 PVC-U 111 SDR 17", 6.6, "«Типоразмер»: типоразмера «ISO 1452 PVC-U 111 SDR 17» нет в таблицах труб"},
        {"ISO 1452 PVC-U 110 SDR 17", 6.5, "у типоразмера «ISO 1452 PVC-U 110 SDR 17» в таблице другие диаметр"},
    };
    for (const auto& other : others) {
        SCOPED_TRACE(other.note);
        ProjectData data = saved;
        data.project.insert("PipeSize", QString::fromUtf8(other.name));
        data.project.insert("HPipePBSuperSpin", other.wall);
        QStringList notes;
        ASSERT_TRUE(controls->Apply(data, notes, error)) << error.toStdString();
        EXPECT_EQ(Name(), QString());
        EXPECT_EQ(choice->StandardBox()->currentText(), PipeSizeChoice::CustomSize());
        EXPECT_EQ(Wall(), other.wall);
        ASSERT_EQ(notes.size(), 1);
        EXPECT_TRUE(notes[0].contains(QString::fromUtf8(other.note))) << notes[0].toStdString();
    }
}

}  // namespace
