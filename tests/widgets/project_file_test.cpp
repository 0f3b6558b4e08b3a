// Project files through the real main window and editors: a round trip of every control, the
// textures and the view; broken and hostile files that must change nothing; values clamped on
// loading; the unsaved-changes question.
#include "pipes/PipeTable.h"

#include "app/MainWindow.h"
#include "app/PictureExport.h"
#include "app/ProjectSession.h"
#include "editors/ColorGrid.h"
#include "editors/FileNameLabel.h"
#include "editors/InputWidgets.h"
#include "editors/MaterialChoice.h"
#include "editors/PipeSizeChoice.h"
#include "editors/ProjectControls.h"
#include "editors/ProjectEditor.h"
#include "editors/RadioGroup.h"
#include "editors/SceneEditor.h"
#include "editors/SpinEdit.h"
#include "model/Params.h"
#include "platform/RecordingDevice.h"
#include "project/AppSettings.h"
#include "project/InputCaptions.h"
#include "tests/support/FakeMessages.h"
#include "tests/support/StoreValues.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

struct FakeDialogs {
    QString openFile;  // empty: the user cancels
    QString saveFile;  // empty: the user cancels
    int openAsked = 0;

    ProjectDialogs Make()
    {
        ProjectDialogs dialogs;
        dialogs.chooseOpenFile = [this](const QString&) {
            ++openAsked;
            return openFile;
        };
        dialogs.chooseSaveFile = [this](const QString&) { return saveFile; };
        return dialogs;
    }
};

void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString();
    file.write(bytes);
}

QByteArray ReadFile(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings().clear();
        QLocale::setDefault(QLocale::c());
        Params = Parameters{};
        form = std::make_unique<MainWindow>([] {
            auto direct3D = std::make_unique<d3d::RecordingDirect3D>();
            // Any non-empty file is a picture.
            direct3D->configure = [](d3d::RecordingDevice& device) {
                device.readImage = [](const std::string& path, int& w, int& h) {
                    w = h = 4;
                    return QFileInfo(QString::fromStdString(path)).size() > 0;
                };
            };
            return std::unique_ptr<d3d::Direct3D>(std::move(direct3D));
        });
        ASSERT_TRUE(form->Start());
        form->Project().SetDialogs(dialogs.Make());
        form->Project().SetMessages(messages);
        NewEditors();
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        form->SetEditors(nullptr, nullptr);
        form.reset();
        Params = Parameters{};
        QLocale::setDefault(QLocale::system());
    }

    // Editors as the program starts them, read into the store by the first activation.
    void NewEditors()
    {
        controls.reset();
        form->SetEditors(nullptr, nullptr);
        pipe = std::make_unique<ProjectEditor>(&form->Loop().Textures());
        pipe->SetMaterialLibrary(&materials);
        pipe->SetPipeLibrary(&pipes);
        scene = std::make_unique<SceneEditor>();
        form->SetEditors(pipe.get(), scene.get());
        controls = std::make_unique<ProjectControls>(*pipe, *scene, QCoreApplication::applicationDirPath());
        form->OnApplicationActive();
    }

    QString Path(const QString& name) const { return folder.filePath(name); }
    ProjectSession& Session() { return form->Project(); }

    // What must not change when a file is refused.
    struct State {
        ProjectData controls;
        std::map<std::string, std::string> store;
        QString title, fileName;
        bool operator==(const State&) const = default;
    };
    // The store, and the engine's textures by the file each was made from.
    std::map<std::string, std::string> StoreAndTextures() const
    {
        std::map<std::string, std::string> values = StoreValues(Params);
        for (const SceneTextureRow& row : SceneTextureRows) {
            const auto* texture =
                dynamic_cast<const d3d::RecordedTexture*>(form->Loop().Textures().Textures()[row.id].get());
            values[std::string(row.key) + ".Loaded"] = texture ? texture->path : "(none)";
        }
        return values;
    }
    State Now() const
    {
        return {controls->Collect(), StoreAndTextures(), form->windowTitle(), form->Project().FileName()};
    }

    QTemporaryDir folder;
    FakeDialogs dialogs;
    std::shared_ptr<FakeMessages> messages = std::make_shared<FakeMessages>();
    MaterialLibrary materials = [this] {
        MaterialLibrary library;
        library.Load(QDir(QCoreApplication::applicationDirPath()).filePath("materials.json"),
                     Path("user/materials.json"));
        return library;
    }();
    PipeLibrary pipes = [this] {
        PipeLibrary library;
        library.Load(QDir(QCoreApplication::applicationDirPath()).filePath("pipes.json"), Path("user/pipes.json"));
        return library;
    }();
    std::unique_ptr<MainWindow> form;
    std::unique_ptr<ProjectEditor> pipe;
    std::unique_ptr<SceneEditor> scene;
    std::unique_ptr<ProjectControls> controls;
};

// Moves every value control of an editor away from its value, the way a user's edit does.
void ChangeEveryControl(QWidget& editor)
{
    for (QWidget* w : editor.findChildren<QWidget*>()) {
        if (auto* box = qobject_cast<QCheckBox*>(w))
            box->toggle();  // also a control that is disabled for now: the file keeps it
        else if (auto* spin = qobject_cast<SpinEdit*>(w))
            spin->stepBy(spin->value() < spin->maximum() ? 1 : -1);
        else if (auto* slider = qobject_cast<QSlider*>(w))
            slider->setValue(slider->value() + (slider->value() < slider->maximum() ? 1 : -1));
        else if (auto* radio = qobject_cast<RadioGroup*>(w))
            radio->SetItemIndex((radio->ItemIndex() + 1) % radio->Count());
        else if (auto* grid = qobject_cast<ColorGrid*>(w))
            grid->SetForegroundIndex((grid->ForegroundIndex() + 1) % 16);
    }
}

TEST_F(ProjectFileTest, EveryControlTheTexturesAndTheViewSurviveSaveAndLoad)
{
    const ProjectData defaults = controls->Collect();
    ChangeEveryControl(*pipe);
    ChangeEveryControl(*scene);
    // Materials last: a speed stepped after them would show "Свой материал" again.
    for (MaterialChoice* choice : {pipe->Choice(Input::PipeMaterial), pipe->Choice(Input::WMaterial)})
        emit choice->ComboBox()->activated(1);
    // A pipe size after the diameter and wall, which it sets.
    ASSERT_TRUE(pipe->SizeChoice()->ChooseSize("ISO 4427 PE 110 SDR 11"));
    // A choice sets the speeds' coefficients too, which then take an edit of their own.
    for (Input coefficient : {Input::CLPipePerKelvin, Input::CTPipePerKelvin, Input::CLWSpeedPerKelvin})
        pipe->findChild<SpinEdit*>(EntryOf(coefficient).key)->stepBy(1);
    // What a material fills but does not stand on (densities, attenuations, the rod's shear
    // speed) is stepped after it, as a user typing over the library's figures.
    for (Input figure :
         {Input::CTWSpeed, Input::PipeDensity, Input::WDensity, Input::PipeAttenuation, Input::WAttenuation})
        pipe->findChild<SpinEdit*>(EntryOf(figure).key)->stepBy(1);
    // One picture beside the project (kept relative, with Cyrillic and spaces), one elsewhere.
    QTemporaryDir elsewhere;
    const QString inside = Path("Проект с пробелами/текстуры/труба 1.png");
    const QString outside = elsewhere.filePath("волновод.png");
    WriteFile(inside, "picture");
    WriteFile(outside, "picture");
    for (const auto& [button, file] : {std::pair{pipe->TextureLoadButton(SceneTexture::Pipe), inside},
                                       {pipe->TextureLoadButton(SceneTexture::W), outside}}) {
        pipe->OpenPictureDialog = [file = file](QWidget*, const QString&) { return file; };
        button->click();
    }
    Params.ViewScale = 3.5f;
    Params.RotX = 123.5f;
    Params.RotY = -45.0f;
    Params.RotZ = 10.0f;
    Params.ShiftZ = 12.5f;

    const ProjectData edited = controls->Collect();
    for (auto it = defaults.project.begin(); it != defaults.project.end(); ++it)
        EXPECT_NE(edited.project.value(it.key()), *it) << "not changed: " << it.key().toStdString();
    for (auto it = defaults.scene.begin(); it != defaults.scene.end(); ++it)
        EXPECT_NE(edited.scene.value(it.key()), *it) << "not changed: " << it.key().toStdString();
    EXPECT_TRUE(Session().IsModified());
    const auto store = StoreAndTextures();

    const QString file = Path("Проект с пробелами/мой проект");
    dialogs.saveFile = file;
    ASSERT_TRUE(Session().SaveProjectAsMenuClick());
    EXPECT_TRUE(messages->errors.empty());
    const QString saved = file + ".chordproj";
    EXPECT_EQ(Session().FileName(), saved);
    EXPECT_FALSE(Session().IsModified());
    EXPECT_EQ(form->windowTitle(), "мой проект.chordproj[*] — Расчет хордового преобразователя (DirectX 9)");

    const QJsonObject json = QJsonDocument::fromJson(ReadFile(saved)).object();
    EXPECT_EQ(json["format"].toString(), "chord-transducer-project");
    EXPECT_EQ(json["version"].toString(), "1.1");
    EXPECT_EQ(json["textures"]["PipeTexture"].toString(), "текстуры/труба 1.png");
    EXPECT_EQ(json["textures"]["WTexture"].toString(), outside);
    EXPECT_TRUE(json["textures"]["UnitTexture"].isNull());
    EXPECT_EQ(json["project"]["DPipePBSuperSpin"].toDouble(), 110);
    EXPECT_EQ(json["project"]["PipeSize"].toString(), "ISO 4427 PE 110 SDR 11");
    EXPECT_EQ(json["project"]["PipeMaterialComboBox"].toString(), pipe->Choice(Input::PipeMaterial)->MaterialName());
    EXPECT_EQ(json["view"]["RotX"].toDouble(), 123.5);

    NewEditors();
    Params.ViewScale = 8;
    ASSERT_NE(controls->Collect(), edited);

    ASSERT_TRUE(Session().OpenProject(saved));
    EXPECT_TRUE(messages->errors.empty());
    EXPECT_TRUE(messages->notes.empty());
    EXPECT_EQ(controls->Collect(), edited);
    EXPECT_EQ(StoreAndTextures(), store);
    EXPECT_EQ(pipe->TextureFileLabel(SceneTexture::Pipe)->text(), inside);
    EXPECT_FALSE(Session().IsModified());
    EXPECT_EQ(AppSettings::RecentProjects(), QStringList{saved});
}

TEST_F(ProjectFileTest, BrokenAndHostileFilesChangeNothingAndSayWhy)
{
    // A valid project that would change the pipe diameter, and what each case does to it.
    const auto project = [](const std::function<void(QJsonObject&)>& change) {
        QJsonObject root{{"format", "chord-transducer-project"},
                         {"version", "1.0"},
                         {"project", QJsonObject{{"DPipePBSuperSpin", 100}}}};
        change(root);
        return QJsonDocument(root).toJson();
    };
    const auto setIn = [](const char* section, const char* key, QJsonValue value) {
        return [=](QJsonObject& root) {
            QJsonObject part = root[section].toObject();
            part[key] = value;
            root[section] = part;
        };
    };
    const QByteArray valid = project([](QJsonObject&) {});
    struct Case {
        const char* what;
        QByteArray content;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", "файл пуст"},
        {"truncated", valid.left(valid.size() / 2), "ошибка в строке"},
        {"not JSON", "\x89PNG\r\n\x1a\n binary", "ошибка в строке 1"},
        {"missing comma", "{\n \"format\": \"chord-transducer-project\",\n \"version\": \"1.0\"\n \"project\": {}\n}",
         "ошибка в строке 4: пропущена запятая"},
        {"an array", "[1, 2]", "нет объекта"},
        {"another format", project([](QJsonObject& r) { r["format"] = "something-else"; }), "это не проект программы"},
        {"no version", project([](QJsonObject& r) { r.remove("version"); }), "неверный номер версии"},
        {"newer version", project([](QJsonObject& r) { r["version"] = "2.0"; }),
         "более новой версией программы (формат 2.0"},
        {"section not an object", project([](QJsonObject& r) { r["scene"] = QJsonArray{1}; }),
         "раздел «scene» должен быть объектом"},
        {"number for a check box", project(setIn("project", "ViewPipeCheckBox", 1)),
         "«ViewPipeCheckBox» в разделе «project» должно быть true или false"},
        {"text for a spin", project(setIn("project", "HPipePBSuperSpin", "6")),
         "«HPipePBSuperSpin» в разделе «project» должно быть числом"},
        {"NaN as text", project(setIn("scene", "XP_PBSuperSpin", "NaN")), "«XP_PBSuperSpin» в разделе «scene»"},
        {"flag for a spin", project(setIn("scene", "NetStepPBSuperSpin", true)),
         "«NetStepPBSuperSpin» в разделе «scene» должно быть числом"},
        {"fraction for a radio item", project(setIn("project", "CaseRadioGroup", 0.5)),
         "«CaseRadioGroup» в разделе «project» должно быть целым числом"},
        {"number too large for a double",
         "{\"format\": \"chord-transducer-project\", \"version\": \"1.0\", "
         "\"project\": {\"DPipePBSuperSpin\": 1e999}}",
         "ошибка в строке 1: недопустимое число"},
        {"number for a texture", project(setIn("textures", "PipeTexture", 5)), "«PipeTexture» в разделе «textures»"},
        {"text for the view", project(setIn("view", "RotX", "x")), "«RotX» в разделе «view» должно быть числом"},
        {"array for a colour", project(setIn("scene", "NetColorGrid", QJsonArray{1})),
         "«NetColorGrid» в разделе «scene» должно быть целым числом"},
    };
    const State before = Now();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = Path(QStringLiteral("плохой проект %1.chordproj").arg(c.what));
        WriteFile(file, c.content);
        messages->errors.clear();
        EXPECT_FALSE(Session().OpenProject(file));
        ASSERT_EQ(messages->errors.size(), 1u);
        EXPECT_TRUE(messages->errors[0].startsWith("Не удалось загрузить проект «" + file + "»"))
            << messages->errors[0].toStdString();
        EXPECT_TRUE(messages->errors[0].contains(QString::fromUtf8(c.reason))) << messages->errors[0].toStdString();
        EXPECT_TRUE(Now() == before);
    }
    EXPECT_TRUE(messages->notes.empty());
    EXPECT_TRUE(AppSettings::RecentProjects().isEmpty());

    // A file that cannot be read at all.
    messages->errors.clear();
    EXPECT_FALSE(Session().OpenProject(Path("нет такого.chordproj")));
    ASSERT_EQ(messages->errors.size(), 1u);
    EXPECT_TRUE(messages->errors[0].contains("нет такого.chordproj"));
    EXPECT_TRUE(Now() == before);
}

TEST_F(ProjectFileTest, OutOfRangeValuesAreClampedAndMissingTexturesListedInOneMessage)
{
    const QString file = Path("пределы.chordproj");
    WriteFile(file, R"({"format": "chord-transducer-project", "version": "1.7",
        "project": {"DPipePBSuperSpin": 1e300, "TrackBar1": -5, "CaseRadioGroup": 7, "HPipePBSuperSpin": 7,
                    "SomethingNew": "from a later version", "Other": [1]},
        "scene": {"AxesColorGrid": 99},
        "textures": {"PipeTexture": "нет/такого файла.png", "FloorTexture": 5},
        "view": {"RotX": 1000, "ViewScale": 2, "Zoom": "x"},
        "materials": {"ignored": true}})");
    ASSERT_TRUE(Session().OpenProject(file));
    EXPECT_TRUE(messages->errors.empty());
    ASSERT_EQ(messages->notes.size(), 1u);
    // Each field by the name its editor shows, not by its key in the file.
    for (const char* listed :
         {"«Диаметр трубы»: 1e+300 вне пределов от 0 до 2000, взято 2000",
          "«Прозрачность (Наружная поверхность)»: -5 вне пределов от 1 до 64, взято 1", "«Вариант прозвучивания»: 7",
          "«Цвет (Система координат)»: 99", "«RotX»: 1000", "текстура PipeTexture"})
        EXPECT_TRUE(messages->notes[0].contains(QString::fromUtf8(listed))) << listed << "\n"
                                                                            << messages->notes[0].toStdString();
    EXPECT_FALSE(messages->notes[0].contains("HPipePBSuperSpin"));

    EXPECT_EQ(pipe->Control<SpinEdit>(Input::DPipe)->value(), 2000);
    EXPECT_EQ(pipe->Control<SpinEdit>(Input::HPipe)->value(), 7);
    EXPECT_EQ(pipe->Control<QSlider>(Input::PipeOutOpacity)->value(), 1);
    EXPECT_EQ(pipe->Control<RadioGroup>(Input::SoundingCase)->ItemIndex(), 1);
    EXPECT_EQ(scene->Control<ColorGrid>(Input::AxesColour)->ForegroundIndex(), 15);
    EXPECT_EQ(Params.RPipe, 1000);
    EXPECT_EQ(Params.RPipeIn, 993);
    EXPECT_EQ(Params.PipeOutAlpha, 3);
    EXPECT_EQ(Params.RotX, 200);
    EXPECT_EQ(Params.ViewScale, 2);
    // The texture that could not be loaded: the program's own one instead.
    EXPECT_EQ(pipe->TextureFileLabel(SceneTexture::Pipe)->text(), "PipeTexture.jpg");
    auto* texture = dynamic_cast<d3d::RecordedTexture*>(form->Loop().Textures().Textures()[SceneTexture::Pipe].get());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(QString::fromStdString(texture->path),
              QDir(QCoreApplication::applicationDirPath()).filePath("PipeTexture.jpg"));
}

TEST_F(ProjectFileTest, ChangesAreMarkedAndAskedAboutBeforeTheyAreLost)
{
    EXPECT_FALSE(form->isWindowModified());
    pipe->Control<SpinEdit>(Input::DPipe)->stepBy(1);
    EXPECT_TRUE(form->isWindowModified());
    pipe->Control<SpinEdit>(Input::DPipe)->stepBy(-1);  // back by hand
    EXPECT_FALSE(form->isWindowModified());
    Params.RotX = 77;  // turning the view is not an edit
    EXPECT_FALSE(form->isWindowModified());

    const QString other = Path("другой.chordproj");
    WriteFile(other,
              R"({"format": "chord-transducer-project", "version": "1.0", "project": {"DPipePBSuperSpin": 60}})");
    struct Case {
        const char* what;
        SaveChoice choice;
        QString saveFile;
        bool goesOn;  // the window closes, the other project opens
        bool written;
    };
    const Case cases[] = {
        {"cancel", SaveChoice::Cancel, {}, false, false},
        {"save, then cancel the file dialog", SaveChoice::Save, {}, false, false},
        {"save into a folder that does not exist", SaveChoice::Save, Path("нет папки/п.chordproj"), false, false},
        {"discard", SaveChoice::Discard, {}, true, false},
        {"save", SaveChoice::Save, Path("сохранён"), true, true},
    };
    for (const bool closing : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(closing ? "closing: " : "opening another: ") + c.what);
            NewEditors();
            form->show();
            QFile::remove(Path("сохранён.chordproj"));
            pipe->Control<SpinEdit>(Input::UWidth)->stepBy(2);
            ASSERT_TRUE(form->isWindowModified());
            dialogs = {};
            *messages = {};
            messages->saveChoice = c.choice;
            dialogs.saveFile = c.saveFile;
            dialogs.openFile = other;
            if (closing) {
                EXPECT_EQ(form->close(), c.goesOn);
                EXPECT_EQ(form->isVisible(), !c.goesOn);
            } else {
                Session().LoadProjectMenuClick();
                EXPECT_EQ(dialogs.openAsked, c.goesOn ? 1 : 0);
                EXPECT_EQ(pipe->Control<SpinEdit>(Input::DPipe)->value(), c.goesOn ? 60 : 48);
            }
            EXPECT_EQ(messages->saveQuestions,
                      std::vector<QString>{"Проект «Без имени» изменён. Сохранить изменения?"});
            EXPECT_EQ(QFileInfo::exists(Path("сохранён.chordproj")), c.written);
            EXPECT_EQ(messages->errors.size(), c.saveFile.contains("нет папки") ? 1u : 0u);
        }
    }
}

// Settings that cannot be written (a full disk, here a folder that cannot be made) are told once
// per run, not at each save.
TEST_F(ProjectFileTest, SettingsThatCannotBeWrittenAreToldOnce)
{
    const QString settingsFolder = QFileInfo(QFileInfo(QSettings().fileName()).absolutePath()).absolutePath();
    const QSettings::Format format = QSettings().format();
    QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null/settings"));
    for (const char* name : {"first.chordproj", "second.chordproj"}) {
        dialogs.saveFile = folder.filePath(name);
        ASSERT_TRUE(Session().SaveProjectAsMenuClick());
    }
    QSettings::setPath(format, QSettings::UserScope, settingsFolder);
    ASSERT_EQ(messages->infos.size(), 1u);
    EXPECT_TRUE(messages->infos[0].startsWith("Не удалось записать настройки программы в /dev/null/settings/"))
        << messages->infos[0].toStdString();
}

TEST_F(ProjectFileTest, RecentProjectsKeepEightAndDropMissingFilesWithANote)
{
    QStringList files;
    for (int i = 0; i < 10; ++i) {
        files << Path(QStringLiteral("p%1.chordproj").arg(i));
        dialogs.saveFile = files.back();
        ASSERT_TRUE(Session().SaveProjectAsMenuClick());
    }
    QStringList expected;
    for (int i = 9; i >= 2; --i) expected << files[i];
    EXPECT_EQ(AppSettings::RecentProjects(), expected);

    QFile::remove(files[5]);
    auto* recent = form->findChild<QMenu*>("RecentProjectsMenu");
    ASSERT_NE(recent, nullptr);
    emit recent->aboutToShow();
    QStringList entries;
    for (QAction* a : recent->actions())
        if (!a->isSeparator()) entries << a->text();
    ASSERT_EQ(entries.size(), 8);
    EXPECT_EQ(entries[0], "&1 " + QDir::toNativeSeparators(files[9]));
    EXPECT_TRUE(entries.last().contains("убран из списка") && entries.last().contains("p5.chordproj"))
        << entries.last().toStdString();
    EXPECT_FALSE(AppSettings::RecentProjects().contains(files[5]));

    // Choosing an entry opens it.
    pipe->Control<SpinEdit>(Input::DPipe)->setValue(30);
    messages->saveChoice = SaveChoice::Discard;
    recent->actions()[3]->trigger();
    EXPECT_EQ(Session().FileName(), files[6]);
    EXPECT_EQ(pipe->Control<SpinEdit>(Input::DPipe)->value(), 48);
}

}  // namespace

namespace {

TEST_F(ProjectFileTest, AProjectOpenedAtStartSpeaksOnlyOnceTheWindowIsActive)
{
    const QString file = Path("старт.chordproj");
    WriteFile(file,
              R"({"format": "chord-transducer-project", "version": "1.0", "project": {"DPipePBSuperSpin": 5000}})");
    Session().OpenProjectAtStart(file);
    EXPECT_EQ(pipe->Control<SpinEdit>(Input::DPipe)->value(), 2000);
    EXPECT_EQ(Session().FileName(), file);
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages->notes.empty());

    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form.get(), &activate);
    QCoreApplication::sendEvent(form.get(), &activate);
    QCoreApplication::processEvents();
    ASSERT_EQ(messages->notes.size(), 1u);
    EXPECT_TRUE(messages->notes[0].contains("«Диаметр трубы»: 5000")) << messages->notes[0].toStdString();
}

}  // namespace

namespace {

// Every way of opening lists every value loading changed, whether the store follows the
// editors yet or not (at start it does not).
TEST_F(ProjectFileTest, EveryWayOfOpeningListsWhatLoadingChanged)
{
    // The notes write numbers as the interface does: a decimal comma in Russian, whatever the
    // machine's own locale.
    const QLocale machine;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(machine); });
    const QString file = Path("изменено.chordproj");
    WriteFile(file, R"({"format": "chord-transducer-project", "version": "1.0",
        "project": {"DPipePBSuperSpin": 48, "ChordLengthPBSuperSpin": 500, "HPipePBSuperSpin": 6.123456},
        "view": {"ShiftZ": 1000000}})");
    struct Way {
        const char* name;
        std::function<void()> open;
    };
    const Way ways[] = {
        {"the program's argument",
         [&] {
             Session().OpenProjectAtStart(file);
             QEvent activate(QEvent::WindowActivate);
             QCoreApplication::sendEvent(form.get(), &activate);
             QCoreApplication::processEvents();
         }},
        {"File › Open",
         [&] {
             dialogs.openFile = file;
             Session().LoadProjectMenuClick();
         }},
        {"the recent projects", [&] { Session().RecentProjectClick(file); }},
    };
    for (const Way& way : ways) {
        messages->notes.clear();
        way.open();
        ASSERT_EQ(messages->notes.size(), 1u) << way.name;
        for (const char* listed :
             {"«Толщина стенки»: 6,123456 округлено до 6,1", "«Длина хорды»: 500 больше диаметра трубы, в расчёте 48",
              "«ShiftZ»: 1000000 вне пределов от 0 до 50, взято 50"})
            EXPECT_TRUE(messages->notes[0].contains(QString::fromUtf8(listed))) << way.name << ": " << listed;
        // The entered chord is kept; the calculation takes the pipe's diameter.
        EXPECT_EQ(pipe->Control<SpinEdit>(Input::ChordLength)->value(), 500) << way.name;
        EXPECT_EQ(Params.ChordLength, 48) << way.name;
        EXPECT_EQ(Params.ShiftZ, 50) << way.name;
    }
}

TEST_F(ProjectFileTest, SavingAPictureLeavesTheCaptionToTheProject)
{
    // The picture's dialog answers at once; the picture is written by the next frame.
    PictureExportDialogs pictureDialogs;
    pictureDialogs.chooseFile = [this](const SaveDialogRequest&, SaveDialogAnswer& answer) {
        answer = SaveDialogAnswer{Path("pic"), 3};
        return true;
    };
    form->Pictures().SetDialogs(pictureDialogs);
    const QString untitled = form->windowTitle();
    form->SaveToFileMenuClick();
    EXPECT_EQ(form->windowTitle(), untitled);

    dialogs.saveFile = Path("проект");
    ASSERT_TRUE(Session().SaveProjectAsMenuClick());
    const QString named = "проект.chordproj[*] — Расчет хордового преобразователя (DirectX 9)";
    EXPECT_EQ(form->windowTitle(), named);
    form->SaveToFileMenuClick();
    EXPECT_EQ(form->windowTitle(), named);
}

TEST_F(ProjectFileTest, WindowsComeBackWhereTheyWere)
{
    form->PlaceAtStart();  // nothing kept yet: the middle of the primary screen
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(form->geometry().center().x(), screen.center().x());
    EXPECT_TRUE(screen.contains(form->geometry()));

    form->setGeometry(60, 90, 700, 640);
    form->ShowProjectEditor();  // placed beside the main window, then moved by the user
    pipe->move(300, 60);
    const QRect mainPlace = form->geometry(), editorPlace = pipe->geometry();
    ASSERT_TRUE(form->close());  // closing keeps the places

    NewEditors();
    form->setGeometry(0, 0, 300, 300);
    form->PlaceAtStart();
    EXPECT_EQ(form->geometry(), mainPlace);
    EXPECT_EQ(pipe->geometry().topLeft(), editorPlace.topLeft());
    EXPECT_TRUE(pipe->property("placed").toBool());
    EXPECT_FALSE(scene->property("placed").toBool());  // never shown: placed the first time it is
}

}  // namespace

namespace {

TEST(ProjectTextureNames, RelativeOnlyBesideOrUnderTheProjectAndReadBackTheSame)
{
    const QDir project("/data/проекты/трубы");
    struct Case {
        const char* file;
        const char* stored;
    } cases[] = {
        {"/data/проекты/трубы/сталь.jpg", "сталь.jpg"},
        {"/data/проекты/трубы/текстуры/сталь 2.jpg", "текстуры/сталь 2.jpg"},
        {"/data/проекты/трубы/..сталь.jpg", "..сталь.jpg"},
        {"/data/проекты/сталь.jpg", "/data/проекты/сталь.jpg"},
        {"/data/проекты/трубы-2/сталь.jpg", "/data/проекты/трубы-2/сталь.jpg"},
        {"/other/сталь.jpg", "/other/сталь.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ProjectData data;
        data.textures.insert("PipeTexture", QString::fromUtf8(c.file));
        const QByteArray json = ProjectToJson(data, project);
        EXPECT_EQ(QJsonDocument::fromJson(json)["textures"]["PipeTexture"].toString(), QString::fromUtf8(c.stored));
        ProjectData read;
        QString reason;
        ASSERT_TRUE(ParseProject(json, project, read, reason)) << reason.toStdString();
        EXPECT_EQ(read.textures, data.textures);
    }
}

}  // namespace

TEST_F(ProjectFileTest, LoadingNotesNameEveryFieldAsItsEditorShowsIt)
{
    // The command line has no editors, so the names loading notes use are a table of their own;
    // it must read as the editors' fields do.
    for (const InputEntry& entry : ProjectInputEntries()) {
        const InputWidgets& editor = pipe->Widgets().Widget(entry.id) ? pipe->Widgets() : scene->Widgets();
        EXPECT_EQ(InputCaption(entry.id), editor.Name(entry.id)) << entry.key;
    }
}
