// Undo and redo of the project's inputs through the real main window and editors: every kind
// of edit undone and redone restores the editors and the store exactly; runs of one field are
// one step; "Новый проект" equals a fresh start; "Применить" sets what the label shows.
#include "app/InputHistory.h"
#include "app/MainWindow.h"
#include "app/ProjectSession.h"
#include "editors/ColorGrid.h"
#include "editors/DesignSolverDialog.h"
#include "editors/MaterialChoice.h"
#include "editors/ProjectControls.h"
#include "editors/ProjectEditor.h"
#include "editors/RadioGroup.h"
#include "editors/SceneEditor.h"
#include "editors/SpinEdit.h"
#include "model/Params.h"
#include "platform/RecordingDevice.h"
#include "tests/support/FakeMessages.h"
#include "tests/support/StoreValues.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

class InputHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings().clear();
        QLocale::setDefault(QLocale::c());
        Params = Parameters{};
        form = std::make_unique<MainWindow>([] {
            auto direct3D = std::make_unique<d3d::RecordingDirect3D>();
            direct3D->configure = [](d3d::RecordingDevice& device) {
                device.readImage = [](const std::string& path, int& w, int& h) {
                    w = h = 4;
                    return QFileInfo(QString::fromStdString(path)).size() > 0;
                };
            };
            return std::unique_ptr<d3d::Direct3D>(std::move(direct3D));
        });
        ASSERT_TRUE(form->Start());
        ProjectDialogs dialogs;
        dialogs.chooseSaveFile = [this](const QString&) { return saveFile; };
        form->Project().SetDialogs(dialogs);
        form->Project().SetMessages(messages);
        library.Load(QDir(QCoreApplication::applicationDirPath()).filePath("materials.json"),
                     folder.filePath("user.json"));
        pipe = new ProjectEditor(&form->Loop().Textures());
        pipe->SetMaterialLibrary(&library);
        scene = new SceneEditor;
        form->SetEditors(pipe, scene);
        form->OnApplicationActive();
        controls = std::make_unique<ProjectControls>(*pipe, *scene, QCoreApplication::applicationDirPath());
    }
    void TearDown() override
    {
        EXPECT_TRUE(messages->errors.empty()) << messages->errors.front().toStdString();
        controls.reset();
        form.reset();
        Params = Parameters{};
        QLocale::setDefault(QLocale::system());
    }

    struct State {
        ProjectData controls;
        std::map<std::string, std::string> store;
        bool operator==(const State&) const = default;
    };
    State Now() const { return {controls->Collect(), StoreValues(Params)}; }

    InputHistory& History() { return form->Project().History(); }
    int Steps() { return History().Stack().count(); }
    // The end of the event that made an edit: the edit is recorded.
    static void EventOver() { QCoreApplication::processEvents(); }

    QString Picture(const QString& name)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("picture");
        return file.fileName();
    }

    QTemporaryDir folder;
    MaterialLibrary library;
    QString saveFile;
    std::shared_ptr<FakeMessages> messages = std::make_shared<FakeMessages>();
    std::unique_ptr<MainWindow> form;
    ProjectEditor* pipe = nullptr;  // owned by the main window
    SceneEditor* scene = nullptr;
    std::unique_ptr<ProjectControls> controls;
};

TEST_F(InputHistoryTest, EveryKindOfEditIsUndoneAndRedoneExactly)
{
    struct Case {
        const char* what;
        std::function<void()> edit;
    };
    const Case cases[] = {
        {"a spin edit", [&] { pipe->Control<SpinEdit>(Input::DPipe)->setValue(100); }},
        {"a diameter that clamps the chord", [&] { pipe->Control<SpinEdit>(Input::DPipe)->setValue(20); }},
        {"a check box", [&] { pipe->Control<QCheckBox>(Input::ViewPipe)->click(); }},
        {"a radio group", [&] { pipe->Control<RadioGroup>(Input::SoundingCase)->SetItemIndex(1); }},
        {"a colour grid", [&] { pipe->Control<ColorGrid>(Input::PipeColour)->SetForegroundIndex(5); }},
        {"a track bar", [&] { pipe->Control<QSlider>(Input::PipeOutOpacity)->setValue(7); }},
        {"a material and the speeds it sets", [&] { emit pipe->Choice(Input::WMaterial)->ComboBox()->activated(1); }},
        {"a texture",
         [&] {
             pipe->OpenPictureDialog = [file = Picture("труба.png")](QWidget*, const QString&) { return file; };
             pipe->TextureLoadButton(SceneTexture::Pipe)->click();
         }},
        {"the scene editor", [&] { scene->Control<SpinEdit>(Input::NetStep)->setValue(25); }},
        {"the scene's colour", [&] { scene->Control<ColorGrid>(Input::BackColour)->SetForegroundIndex(3); }},
    };
    for (const Case& c : cases) {
        History().Clear();
        const State before = Now();
        c.edit();
        EventOver();
        const State after = Now();
        ASSERT_NE(after, before) << c.what;
        EXPECT_EQ(Steps(), 1) << c.what;
        History().Undo();
        EXPECT_EQ(Now(), before) << c.what;
        History().Redo();
        EXPECT_EQ(Now(), after) << c.what;
        History().Undo();  // the next case starts from the start values
    }
}

// The page "Документ": typing in a field is one step named with the field and its texts; undo
// puts the page, the inputs and the saved project back; the notes are a step of their own.
TEST_F(InputHistoryTest, TheDocumentsTextsAreEditedAndUndoneAsTheInputsAre)
{
    QLineEdit* title = pipe->DocumentLine("title");
    ASSERT_NE(title, nullptr);
    title->setFocus();
    QTest::keyClicks(title, "PX-150");
    EventOver();
    EXPECT_EQ(controls->Inputs().Document().title, "PX-150");
    EXPECT_EQ(controls->Collect().document.value("title"), "PX-150");
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(History().UndoAction()->text(), QStringLiteral("Отменить: Наименование «» → «PX-150»"));
    QTest::keyClick(title, Qt::Key_Return);  // ends the run

    pipe->DocumentNotes()->setPlainText("Кромки\nпритупить");
    EventOver();
    EXPECT_EQ(controls->Inputs().Document().notes, "Кромки\nпритупить");
    EXPECT_EQ(Steps(), 2);

    History().Undo();
    EXPECT_EQ(pipe->DocumentNotes()->toPlainText(), QString());
    EXPECT_EQ(title->text(), "PX-150");
    History().Undo();
    EXPECT_EQ(title->text(), QString());
    EXPECT_EQ(controls->Inputs().Document(), ProjectDocument{});
    EXPECT_TRUE(controls->Collect().document.isEmpty());
    History().Redo();
    EXPECT_EQ(title->text(), "PX-150");

    // A project's document comes onto the page when it is applied.
    ProjectData data = controls->Collect();
    data.document = {{"number", "АБВГ.001"}};
    QStringList notes;
    QString reason;
    ASSERT_TRUE(controls->Apply(data, notes, reason)) << reason.toStdString();
    EXPECT_EQ(pipe->DocumentLine("number")->text(), "АБВГ.001");
    EXPECT_EQ(title->text(), QString());
}

TEST_F(InputHistoryTest, ANarrowPipeLimitsTheChordWithoutAStepOfItsOwn)
{
    ASSERT_EQ(pipe->Control<SpinEdit>(Input::DPipe)->value(), 48);
    ASSERT_EQ(pipe->Control<SpinEdit>(Input::ChordLength)->value(), 23);
    pipe->Control<SpinEdit>(Input::DPipe)->setValue(20);
    EventOver();
    EXPECT_EQ(pipe->Control<SpinEdit>(Input::ChordLength)->value(), 23);
    EXPECT_EQ(Params.ChordLength, 20.0f);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(History().UndoAction()->text(), QStringLiteral("Отменить: Диаметр трубы 48 → 20"));
    History().Undo();
    EXPECT_EQ(pipe->Control<SpinEdit>(Input::DPipe)->value(), 48);
    EXPECT_EQ(pipe->Control<SpinEdit>(Input::ChordLength)->value(), 23);
    EXPECT_EQ(Params.ChordLength, 23.0f);
    EXPECT_EQ(History().RedoAction()->text(), QStringLiteral("Повторить: Диаметр трубы 48 → 20"));
    EXPECT_FALSE(form->isWindowModified());
}

TEST_F(InputHistoryTest, ARunOnOneFieldIsOneStep)
{
    SpinEdit* diameter = pipe->Control<SpinEdit>(Input::DPipe);
    QLineEdit* text = diameter->findChild<QLineEdit*>();
    const auto elapsePause = [diameter] {
        QTimerEvent event(diameter->TypingPause()->timerId());
        QCoreApplication::sendEvent(diameter->TypingPause(), &event);
        EventOver();
    };

    // Arrow steps, then a value typed in two pieces with a pause between: one step each run.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(diameter, Qt::Key_Up);
        EventOver();
    }
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(History().UndoAction()->text(), QStringLiteral("Отменить: Диаметр трубы 48 → 49.5"));
    QTest::keyClick(diameter, Qt::Key_Return);  // ends the run
    text->selectAll();
    QTest::keyClicks(text, "10");
    elapsePause();
    ASSERT_EQ(diameter->value(), 10);
    text->end(false);
    QTest::keyClicks(text, "0");
    elapsePause();
    QTest::keyClick(diameter, Qt::Key_Return);
    EventOver();
    ASSERT_EQ(diameter->value(), 100);
    EXPECT_EQ(Steps(), 2);
    EXPECT_EQ(History().UndoAction()->text(), QStringLiteral("Отменить: Диаметр трубы 49.5 → 100"));

    // Two clicks on a check box are two steps, and a run back to its start is none.
    pipe->Control<QCheckBox>(Input::ViewPipe)->click();
    EventOver();
    pipe->Control<QCheckBox>(Input::ViewPipe)->click();
    EventOver();
    EXPECT_EQ(Steps(), 4);
    QTest::keyClick(diameter, Qt::Key_Up);
    EventOver();
    QTest::keyClick(diameter, Qt::Key_Down);
    EventOver();
    EXPECT_EQ(Steps(), 4);

    History().Undo();
    History().Undo();
    History().Undo();
    EXPECT_EQ(diameter->value(), 49.5);
    History().Undo();
    EXPECT_EQ(diameter->value(), 48);
}

TEST_F(InputHistoryTest, StepsSpeakTheNumbersOfTheInterfacesLanguage)
{
    struct Case {
        QLocale locale;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {QLocale::c(), 48.5, "Отменить: Диаметр трубы 48 → 48.5"},
        {QLocale(QLocale::Russian, QLocale::Russia), 48.5, "Отменить: Диаметр трубы 48 → 48,5"},
        {QLocale(QLocale::Russian, QLocale::Russia), 1500, "Отменить: Диаметр трубы 48 → 1500"},
    };
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        History().Clear();
        pipe->Control<SpinEdit>(Input::DPipe)->setValue(c.value);
        EventOver();
        EXPECT_EQ(History().UndoAction()->text(), QString::fromUtf8(c.text));
        History().Undo();
    }
    QLocale::setDefault(QLocale::c());
}

TEST_F(InputHistoryTest, UndoKeysReachTheHistoryFromATextField)
{
    // A spin edit's text would accept Ctrl+Z as its own; the history's shortcut must run.
    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}) {
        QKeyEvent override(QEvent::ShortcutOverride, keys.key(), keys.keyboardModifiers());
        override.setAccepted(false);
        QCoreApplication::sendEvent(pipe->Control<SpinEdit>(Input::DPipe)->findChild<QLineEdit*>(), &override);
        EXPECT_FALSE(override.isAccepted()) << keys.toCombined();
    }
    QKeyEvent other(QEvent::ShortcutOverride, Qt::Key_A, Qt::ControlModifier);
    other.setAccepted(false);
    QCoreApplication::sendEvent(pipe->Control<SpinEdit>(Input::DPipe)->findChild<QLineEdit*>(), &other);
    EXPECT_TRUE(other.isAccepted());
}

TEST_F(InputHistoryTest, LoadingEmptiesTheHistoryAndSavingKeepsIt)
{
    pipe->Control<SpinEdit>(Input::DPipe)->setValue(100);
    EventOver();
    saveFile = folder.filePath("проект");
    ASSERT_TRUE(form->Project().SaveProjectAsMenuClick());
    EXPECT_EQ(Steps(), 1);
    ASSERT_TRUE(form->Project().OpenProject(form->Project().FileName()));
    EXPECT_EQ(Steps(), 0);
    EXPECT_FALSE(History().UndoAction()->isEnabled());
}

TEST_F(InputHistoryTest, NewProjectIsAFreshStart)
{
    const State fresh = Now();
    const QString title = form->windowTitle();
    pipe->Control<SpinEdit>(Input::DPipe)->setValue(20);
    scene->Control<QCheckBox>(Input::NetXYView)->click();
    emit pipe->Choice(Input::PipeMaterial)->ComboBox()->activated(1);
    pipe->OpenPictureDialog = [file = Picture("pep.png")](QWidget*, const QString&) { return file; };
    pipe->TextureLoadButton(SceneTexture::PEP)->click();
    Params.RotX = 12;
    saveFile = folder.filePath("проект");
    ASSERT_TRUE(form->Project().SaveProjectAsMenuClick());
    pipe->Control<SpinEdit>(Input::WLength)->setValue(40);
    EventOver();
    ASSERT_TRUE(form->Project().IsModified());

    messages->saveChoice = SaveChoice::Cancel;
    const State edited = Now();
    form->Project().NewProjectMenuClick();
    EXPECT_EQ(messages->saveQuestions.size(), 1u);
    EXPECT_EQ(Now(), edited);

    messages->saveChoice = SaveChoice::Discard;
    form->Project().NewProjectMenuClick();
    EXPECT_EQ(messages->saveQuestions.size(), 2u);
    EXPECT_EQ(Now(), fresh);
    EXPECT_EQ(form->windowTitle(), title);
    EXPECT_TRUE(form->Project().FileName().isEmpty());
    EXPECT_FALSE(form->Project().IsModified());
    EXPECT_EQ(Steps(), 0);
}

TEST_F(InputHistoryTest, ApplySetsTheRecommendationAsShown)
{
    pipe->Control<SpinEdit>(Input::DPipe)->setValue(100);
    EventOver();
    History().Clear();
    const auto shown = [](const QLabel* label) {
        QString text = label->text();
        text.chop(QStringLiteral(" мм").size());
        return QLocale().toDouble(text);
    };
    for (const auto& [button, label, field] :
         {std::tuple{pipe->findChild<QPushButton*>("ApplyChordButton"), pipe->findChild<QLabel*>("RecomendLabel"),
                     pipe->Control<SpinEdit>(Input::ChordLength)},
          std::tuple{pipe->findChild<QPushButton*>("ApplyShiftButton"), pipe->findChild<QLabel*>("RecommendShiftLabel"),
                     pipe->Control<SpinEdit>(Input::ShiftFocus)}}) {
        const double before = field->value();
        ASSERT_TRUE(button->isEnabled());
        button->click();
        EventOver();
        EXPECT_EQ(field->value(), shown(label)) << label->text().toStdString();
        EXPECT_NE(field->value(), before);
        History().Undo();
        EXPECT_EQ(field->value(), before);
        History().Clear();
    }

    // A wall too thick for a chord through the middle: nothing to apply.
    pipe->Control<SpinEdit>(Input::HPipe)->setValue(pipe->Control<SpinEdit>(Input::HPipe)->maximum());
    pipe->Control<SpinEdit>(Input::DPipe)->setValue(pipe->Control<SpinEdit>(Input::DPipe)->minimum());
    EXPECT_EQ(pipe->findChild<QLabel*>("RecomendLabel")->text(), QStringLiteral("— мм"));
    EXPECT_FALSE(pipe->findChild<QPushButton*>("ApplyChordButton")->isEnabled());
}

TEST_F(InputHistoryTest, TheDesignSolversRowIsEnteredAsOneStepWithinTheLimits)
{
    pipe->findChild<QPushButton*>("DesignSolverButton")->click();
    DesignSolverDialog* dialog = pipe->DesignDialog();
    ASSERT_TRUE(dialog->isVisible());
    dialog->FinishSearchNow();
    const DesignSolution& solution = dialog->Solution();
    ASSERT_TRUE(solution.Found) << solution.Reason;
    ASSERT_EQ(dialog->Candidates->rowCount(), int(solution.Candidates.size()));
    EXPECT_EQ(dialog->Candidates->item(0, 0)->text(), QLocale().toString(solution.Best.Point.ChordLength, 'f', 1));

    // A tighter limit is a field of the project: searching again keeps every row within it.
    pipe->Control<SpinEdit>(Input::DesignMMin)->setValue(12);
    EventOver();
    dialog->FinishSearchNow();
    ASSERT_TRUE(dialog->Solution().Found) << dialog->Solution().Reason;
    for (const DesignEvaluation& c : dialog->Solution().Candidates) EXPECT_GE(c.Point.MDistance, 12.0);
    History().Clear();

    const State before = Now();
    const DesignPoint chosen = dialog->Solution().Candidates.back().Point;
    dialog->Candidates->selectRow(dialog->Candidates->rowCount() - 1);
    dialog->ApplyButton->click();
    EventOver();
    EXPECT_FLOAT_EQ(float(pipe->Control<SpinEdit>(Input::ChordLength)->value()), float(chosen.ChordLength));
    EXPECT_FLOAT_EQ(float(pipe->Control<SpinEdit>(Input::MDistance)->value()), float(chosen.MDistance));
    EXPECT_FLOAT_EQ(float(pipe->Control<SpinEdit>(Input::ShiftFocus)->value()), float(chosen.ShiftFocus));
    EXPECT_TRUE(Params.PathValid);
    EXPECT_EQ(Steps(), 1);
    History().Undo();
    EXPECT_EQ(Now(), before);
    dialog->FinishSearchNow();
}

}  // namespace
