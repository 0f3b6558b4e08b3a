// The project editor through its real widgets: what the first update writes into the store,
// the chord clamp, the recommendations, the colour grid and variant switches, and texture loads.
#include "editors/ColorGrid.h"
#include "editors/FileNameLabel.h"
#include "editors/ProjectEditor.h"
#include "editors/RadioGroup.h"
#include "editors/SceneEditor.h"
#include "editors/SpinEdit.h"
#include "engine/TextureBank.h"
#include "model/Params.h"
#include "model/SoundingPath.h"
#include "platform/RecordingDevice.h"
#include "tests/support/FakeMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace d3d;

namespace {

constexpr double Tolerance = 1e-4;

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, Tolerance) << what;
}

// One stored value and what it should be; any number type of the store.
struct Expected {
    template <typename T>
    Expected(const char* n, T a, double e) : name(n), actual(static_cast<double>(a)), expected(e)
    {}
    const char* name;
    double actual;
    double expected;
};

class PipeEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Params = Parameters{};
        QLocale::setDefault(QLocale::c());
        pipe = std::make_unique<ProjectEditor>(&textures);
        pipe->Messages = messages;
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        Params = Parameters{};
    }

    void Activate() { pipe->SetDrivesStore(true); }

    template <typename T>
    T* Find(const char* name)
    {
        T* widget = pipe->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    SpinEdit* Spin(const char* name) { return Find<SpinEdit>(name); }
    QString LabelText(const char* name) { return Find<QLabel>(name)->text(); }

    RecordingDevice device;
    bool devicePresent = true;
    TextureBank textures{[this] { return devicePresent ? &device : nullptr; }};
    std::unique_ptr<ProjectEditor> pipe;
    std::shared_ptr<FakeMessages> messages = std::make_shared<FakeMessages>();
    std::vector<QString>& errors = messages->errors;
};

TEST_F(PipeEditorTest, FirstUpdateOfBothEditorsFillsTheStoreFromUntouchedControls)
{
    SceneEditor scene;
    pipe->SetDrivesStore(true);
    scene.SetDrivesStore(true);

    const Parameters& p = Params;
    const Expected values[] = {
        {"RPipe", p.RPipe, 24.0},
        {"RPipeIn", p.RPipeIn, 18.0},
        {"StartPipeHi", p.StartPipeHi, 1.0},
        {"StartPipeLo", p.StartPipeLo, 1.0},
        {"EndPipe", p.EndPipe, 50.0},
        {"FiSector", p.FiSector, 180.0},
        {"CLPipe", p.CLPipe, 5940},
        {"CTPipe", p.CTPipe, 3260},
        {"PipeView", p.PipeView, 1},
        {"PipeBorderView", p.PipeBorderView, 1},
        {"PipeTextureView", p.PipeTextureView, 1},
        {"PipeOutAlpha", p.PipeOutAlpha, 127},
        {"PipeInAlpha", p.PipeInAlpha, 255},
        {"MDistance", p.MDistance, 21.0},
        {"ChordLength", p.ChordLength, 23.0},
        {"ShiftFocus", p.ShiftFocus, 21.0},
        {"ChordView", p.ChordView, 1},
        {"AcoustLineView", p.AcoustLineView, 1},
        {"CLWSpeed", p.CLWSpeed, 2740},
        {"SoundingCase", p.SoundingCase, 0},
        {"WLength", p.WLength, 10.0},
        {"WDiameter", p.WDiameter, 8.0},
        {"WDDiameter", p.WDDiameter, 10.0},
        {"WDLength", p.WDLength, 2.0},
        {"WNormalLength", p.WNormalLength, 6.0},
        {"WNormalView", p.WNormalView, 1},
        {"WTauView", p.WTauView, 1},
        {"WAxeView", p.WAxeView, 1},
        {"WView", p.WView, 1},
        {"WTextureView", p.WTextureView, 1},
        {"WAlpha", p.WAlpha, 127},
        {"PEPDiameter", p.PEPDiameter, 8.0},
        {"PEPLength", p.PEPLength, 0.4},
        {"PEPView", p.PEPView, 1},
        {"PEPTextureView", p.PEPTextureView, 1},
        {"PEPAlpha", p.PEPAlpha, 255},
        {"ScobaKind", p.ScobaKind, 0},
        {"ScLength", p.ScLength, 10.0},
        {"ScWidth", p.ScWidth, 14.0},
        {"ScAxesView", p.ScAxesView, 1},
        {"ScView", p.ScView, 1},
        {"ScTextureView", p.ScTextureView, 1},
        {"ScAlpha", p.ScAlpha, 127},
        {"UnitKind", p.UnitKind, 0},
        {"UWidth", p.UWidth, 44.0},
        {"ULength", p.ULength, 23.0},
        {"UHeight", p.UHeight, 20.0},
        {"UZShift", p.UZShift, 35.0},
        {"UContureView", p.UContureView, 1},
        {"UView", p.UView, 1},
        {"UTextureView", p.UTextureView, 1},
        {"UAlpha", p.UAlpha, 39},
        {"LemoHalfGap", p.LemoHalfGap, 7.0},
        {"LemoHeight", p.LemoHeight, 35.0},
        {"LemoView", p.LemoView, 1},
        {"ReflectorKind", p.ReflectorKind, 1},
        {"ReflLength", p.ReflLength, 1.0},
        {"ReflDiameter", p.ReflDiameter, 2.0},
        {"ReflTextureView", p.ReflTextureView, 1},
        {"ReflAlpha", p.ReflAlpha, 127},
        {"CoordinatesView", p.CoordinatesView, 1},
        {"XP", p.XP, 27.0},
        {"XM", p.XM, 27.0},
        {"YP", p.YP, 30.0},
        {"YM", p.YM, 2.0},
        {"ZP", p.ZP, 48.5},
        {"ZM", p.ZM, 2.0},
        {"ArrowR", p.ArrowR, 0.2},
        {"ArrowL", p.ArrowL, 2.0},
        {"NetXYView", p.NetXYView, 0},
        {"NetXZView", p.NetXZView, 0},
        {"NetYZView", p.NetYZView, 0},
        {"NetStep", p.NetStep, 2.0},
        {"NetWidth", p.NetWidth, 22.0},
        {"NetHeight", p.NetHeight, 26.0},
        {"NetLength", p.NetLength, 40.0},
        {"BackColor", p.BackColor, 0xFFD8D8D8u},
        {"ShiftY", p.ShiftY, 21.0},
        {"PathValid", p.PathValid, 1},
        // The view itself is left where it was: only preset buttons turn it.
        {"RotX", p.RotX, -30.0},
        {"RotY", p.RotY, 30.0},
        {"ViewScale", p.ViewScale, 8.0},
    };
    for (const Expected& v : values) EXPECT_NEAR(v.actual, v.expected, 1e-6) << v.name;

    struct ExpectedMaterial {
        const char* name;
        const D3DMATERIAL9& material;
        float r, g, b;
    };
    const ExpectedMaterial materials[] = {
        {"PipeMaterial", p.PipeMaterial, 0.7529f, 0.7529f, 0.7529f},
        {"AcoustLineMaterial", p.AcoustLineMaterial, 0, 0, 1},
        {"WMaterial", p.WMaterial, 0.5020f, 0.5020f, 0.5020f},
        {"PEPMaterial", p.PEPMaterial, 1, 1, 0},
        {"ReflMaterial", p.ReflMaterial, 0.5020f, 0.5020f, 0.5020f},
        {"ScMaterial", p.ScMaterial, 0.5020f, 0.5020f, 0.5020f},
        {"UMaterial", p.UMaterial, 0.5020f, 0.5020f, 0.5020f},
        {"AxesMaterial", p.AxesMaterial, 0.5020f, 0, 0},
        {"NetMaterial", p.NetMaterial, 0.3765f, 0.6902f, 0.6902f},
    };
    for (const ExpectedMaterial& m : materials) {
        EXPECT_NEAR(m.material.Emissive.r, m.r, Tolerance) << m.name;
        EXPECT_NEAR(m.material.Emissive.g, m.g, Tolerance) << m.name;
        EXPECT_NEAR(m.material.Emissive.b, m.b, Tolerance) << m.name;
        EXPECT_EQ(m.material.Emissive.a, 1.0f) << m.name;
    }

    // The sounding path of the editors' defaults.
    ExpectNear(p.ChordPoint, {11.5f, 21.0654f, 21.0f}, "ChordPoint");
    ExpectNear(p.RayDir, {0.4803f, 0.0027f, 0.8771f}, "RayDir");
    ExpectNear(p.WaveguideDir, {0.5860f, 0.3363f, 0.7372f}, "WaveguideDir");
    ExpectNear(p.WaveguideEnd, {17.3604f, 24.4285f, 28.3719f}, "WaveguideEnd");
    ExpectNear(p.PiezoEnd, {18.7669f, 25.2356f, 30.1411f}, "PiezoEnd");
    ExpectNear(p.BracketEarEnd, {10.9666f, 20.7593f, 35.1288f}, "BracketEarEnd");
    ExpectNear(p.ReflectorDir, {0.0f, 0.0031f, 1.0f}, "ReflectorDir");

    EXPECT_EQ(LabelText("RecomendLabel"), "23.2 мм");
    EXPECT_EQ(LabelText("RecommendShiftLabel"), "21.0 мм");
}

TEST_F(PipeEditorTest, NothingChangesBeforeActivation)
{
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<bool()> unchanged;
    };
    const Case cases[] = {
        {"diameter", [this] { Spin("DPipePBSuperSpin")->setValue(30); },
         [] { return Params.RPipe == 48.0f && Params.RPipeIn == 42.0f && Params.ShiftY == 21.0f; }},
        {"chord", [this] { Spin("ChordLengthPBSuperSpin")->setValue(10); },
         [] { return Params.ChordLength == 12.0f && Params.ChordPoint == Vector3{}; }},
        {"check box", [this] { Find<QCheckBox>("ViewPipeCheckBox")->setChecked(false); },
         [] { return Params.PipeView == 1; }},
        {"opacity", [this] { Find<QSlider>("TrackBar1")->setValue(1); }, [] { return Params.PipeOutAlpha == 69; }},
        {"colour grid", [this] { Find<ColorGrid>("PipeColorGrid")->SetForegroundIndex(9); },
         [] { return Params.PipeMaterial == D3DMATERIAL9{}; }},
        {"radio group", [this] { Find<RadioGroup>("ReflectorRadioGroup")->SetItemIndex(3); },
         [] { return Params.ReflectorKind == 0; }},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_TRUE(c.unchanged()) << c.what;
        EXPECT_EQ(Params.WaveguideEnd, Vector3{}) << c.what;
        EXPECT_EQ(LabelText("RecomendLabel"), "XXXXX мм") << c.what;
    }
}

TEST_F(PipeEditorTest, ANarrowPipeLimitsTheChordAndTheEnteredChordComesBack)
{
    // Typing 114 over 48 passes through a 1 mm pipe when the user pauses after the "1": the
    // calculation then takes a 1 mm chord, but the entered 23 mm stays and comes back.
    Activate();
    SpinEdit* diameter = Spin("DPipePBSuperSpin");
    SpinEdit* chord = Spin("ChordLengthPBSuperSpin");
    QLineEdit* text = diameter->findChild<QLineEdit*>();
    auto* note = Find<QLabel>("ChordLimitLabel");
    const auto elapsePause = [diameter] {
        ASSERT_TRUE(diameter->TypingPause()->isActive());
        QTimerEvent event(diameter->TypingPause()->timerId());
        QCoreApplication::sendEvent(diameter->TypingPause(), &event);
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        float radius;  // of the pipe in the store
        float chordUsed;  // by the calculation
        const char* note;  // nullptr: hidden
    };
    const Step steps[] = {
        {"typed 1", [&] { text->selectAll(), QTest::keyClicks(text, "1"); }, 24.0f, 23.0f, nullptr},
        {"a pause after the 1", elapsePause, 0.5f, 1.0f, "ограничена диаметром трубы: 1 мм"},
        {"typed 14 after it", [&] { text->end(false), QTest::keyClicks(text, "14"); }, 0.5f, 1.0f,
         "ограничена диаметром трубы: 1 мм"},
        {"Enter commits 114", [&] { QTest::keyClick(diameter, Qt::Key_Return); }, 57.0f, 23.0f, nullptr},
        {"20 committed", [&] { diameter->setValue(20); }, 10.0f, 20.0f, "ограничена диаметром трубы: 20 мм"},
        {"an arrow step", [&] { QTest::keyClick(diameter, Qt::Key_Up); }, 10.25f, 20.5f,
         "ограничена диаметром трубы: 20,5 мм"},
        {"30 committed", [&] { diameter->setValue(30); }, 15.0f, 23.0f, nullptr},
    };
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    for (const Step& step : steps) {
        step.act();
        EXPECT_FLOAT_EQ(Params.RPipe, step.radius) << step.what;
        EXPECT_FLOAT_EQ(Params.ChordLength, step.chordUsed) << step.what;
        EXPECT_FLOAT_EQ(Params.ChordPoint.x, step.chordUsed / 2) << step.what;
        // The entered chord is what the field shows and what the project keeps.
        EXPECT_EQ(chord->value(), 23.0) << step.what;
        EXPECT_EQ(pipe->Inputs().Number(Input::ChordLength), 23.0) << step.what;
        EXPECT_EQ(!note->isHidden(), step.note != nullptr) << step.what;
        if (step.note) {
            EXPECT_EQ(note->text(), QString::fromUtf8(step.note)) << step.what;
        }
    }
    QLocale::setDefault(QLocale::c());

    // Running once more from the same inputs changes nothing.
    diameter->setValue(20);
    const Parameters after = Params;
    pipe->UpdateStore();
    EXPECT_EQ(Params.ChordLength, after.ChordLength);
    EXPECT_EQ(Params.ChordPoint, after.ChordPoint);
    EXPECT_EQ(Params.WaveguideDir, after.WaveguideDir);
    EXPECT_EQ(Params.PathValid, after.PathValid);
}

// The wall's limit follows the diameter: a wall typed thicker than the radius is the radius
// (the path's fault "no bore"); a thicker wall that is already there stays when the diameter
// shrinks under it.
TEST_F(PipeEditorTest, RecommendationsFollowThePipeInTheLocaleOfTheUser)
{
    struct Case {
        QLocale locale;
        double diameter, wall, wallShown;
        float rPipeIn;
        const char* chord;
        const char* shift;
    };
    const Case cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), 48, 6, 6, 18.0f, "23,2 мм", "21,0 мм"},
        {QLocale::c(), 48, 30, 24, 0.0f, "41.6 мм", "12.0 мм"},
        {QLocale(QLocale::Russian, QLocale::Russia), 48, 30, 24, 0.0f, "41,6 мм", "12,0 мм"},
        // The middle of the wall outside the outer circle: no chord has that height.
        {QLocale::c(), 10, 30, 24, -19.0f, "— мм", "-7.0 мм"},
    };
    Activate();
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        Spin("DPipePBSuperSpin")->setValue(c.diameter);
        Spin("HPipePBSuperSpin")->setValue(c.wall);
        pipe->UpdateStore();
        EXPECT_DOUBLE_EQ(Spin("HPipePBSuperSpin")->value(), c.wallShown) << c.chord;
        EXPECT_FLOAT_EQ(Params.RPipeIn, c.rPipeIn) << c.chord;
        EXPECT_EQ(LabelText("RecomendLabel"), QString::fromUtf8(c.chord));
        EXPECT_EQ(LabelText("RecommendShiftLabel"), QString::fromUtf8(c.shift));
    }
}

TEST_F(PipeEditorTest, RecommendationsShowWhatTheirFieldsTake)
{
    // DN200: the middle of the wall lies at 105.45 mm, which the focus field cannot hold.
    Activate();
    Spin("DPipePBSuperSpin")->setValue(219.1);
    Spin("HPipePBSuperSpin")->setValue(8.2);
    const RecommendedGeometry recommended = RecommendedChordAndShift(Params.RPipe, Params.RPipeIn);
    const struct {
        const char* field;
        const char* label;
        float value;
    } fields[] = {
        {"ChordLengthPBSuperSpin", "RecomendLabel", *recommended.ChordLength},
        {"ShiftFocusPBSuperSpin", "RecommendShiftLabel", recommended.ShiftFocus},
    };
    for (const auto& f : fields) {
        SpinEdit* spin = Spin(f.field);
        spin->setValue(f.value);
        EXPECT_EQ(LabelText(f.label), spin->cleanText() + " мм") << f.field;
        // The value itself, not the field's rounding of it, in the tooltip.
        EXPECT_EQ(Find<QLabel>(f.label)->toolTip(), QStringLiteral("Точное значение: %1 мм").arg(f.value, 0, 'f', 4))
            << f.field;
    }
}

TEST_F(PipeEditorTest, ColourGridClickRewritesEveryProjectParameterAndRecomputes)
{
    Activate();
    Params.RPipe = 1;
    Params.ChordLength = 999;
    Params.WLength = 0;
    Params.UAlpha = 0;
    Params.ChordPoint = {};
    Params.WaveguideEnd = {};

    ColorGrid* grid = Find<ColorGrid>("PEPColorGrid");
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(9).center());

    EXPECT_EQ(grid->ForegroundIndex(), 9);
    EXPECT_EQ(Params.PEPMaterial.Emissive, (D3DCOLORVALUE{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(Params.RPipe, 24.0f);
    EXPECT_FLOAT_EQ(Params.ChordLength, 23.0f);
    EXPECT_FLOAT_EQ(Params.WLength, 10.0f);
    EXPECT_EQ(Params.UAlpha, 39);
    ExpectNear(Params.ChordPoint, {11.5f, 21.0654f, 21.0f}, "ChordPoint");
    ExpectNear(Params.WaveguideEnd, {17.3604f, 24.4285f, 28.3719f}, "WaveguideEnd");
}

TEST_F(PipeEditorTest, LongitudinalCaseUsesTheLongitudinalSpeedOfThePipe)
{
    Activate();
    auto buttons = Find<RadioGroup>("CaseRadioGroup")->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 2);
    buttons[1]->click();

    EXPECT_EQ(Params.SoundingCase, 1);
    ExpectNear(Params.WaveguideDir, {0.5984f, 0.6915f, 0.4046f}, "WaveguideDir");
    ExpectNear(Params.WaveguideEnd, {17.4840f, 27.9808f, 25.0458f}, "WaveguideEnd");
}

TEST_F(PipeEditorTest, TextureButtonsReplaceATextureOnlyWhenTheNewOneLoads)
{
    device.readImage = [](const std::string& path, int& w, int& h) {
        w = h = 4;
        return path.find("broken") == std::string::npos;
    };
    device.imageNotice = [](const std::string& path) {
        return path.find("broken") != std::string::npos ? std::string("формат файла не распознан")
            : path.find("cut") != std::string::npos ? std::string("файл повреждён или обрезан")
                                                    : std::string();
    };
    QString chosen;
    pipe->OpenPictureDialog = [&](QWidget*, const QString&) { return chosen; };

    struct Case {
        const char* button;
        const char* fileName;
        SceneTexture texture;
        const char* defaultFile;
    };
    const Case cases[] = {
        {"LoadPipeTextureBitBtn", "PipeTxtuFileNameStaticText", SceneTexture::Pipe, "PipeTexture.jpg"},
        {"LoadWTextureBitBtn", "WtextureFileNameStaticText", SceneTexture::W, "WTexture.jpg"},
        {"BitBtn1", "PEPTextureStaticText", SceneTexture::PEP, "PEPTexture.jpg"},
        {"LoadReflTextureBitBtn", "ReflTextureFileNameStaticText", SceneTexture::Refl, "ReflTexture.jpg"},
        {"ScobaLoadTextureBitBtn", "ScobaFileNameStaticText", SceneTexture::Scoba, "ScobaTexture.jpg"},
        {"LoadUnitTextureBitBtn", "UnitTextureFileNameStaticText", SceneTexture::Unit, "UnitTexture.jpg"},
    };
    for (const Case& c : cases) {
        auto* button = Find<QPushButton>(c.button);
        auto* label = Find<FileNameLabel>(c.fileName);
        const TextureRef& slot = textures.Textures()[c.texture];
        const std::string& storedFile = Params.TextureFiles[IndexOf(c.texture)];
        ASSERT_TRUE(textures.Load(c.texture, "/pictures/original.jpg"));
        TextureRef original = slot;
        EXPECT_EQ(label->text(), c.defaultFile);

        chosen.clear();  // cancelled
        button->click();
        EXPECT_EQ(slot, original) << c.button;
        EXPECT_EQ(label->text(), c.defaultFile);
        EXPECT_TRUE(errors.empty());

        chosen = "/pictures/broken.jpg";
        button->click();
        EXPECT_EQ(slot, original) << c.button;
        EXPECT_EQ(label->text(), c.defaultFile);
        ASSERT_EQ(errors.size(), 1u) << c.button;
        EXPECT_EQ(errors[0],
                  "Не удалось загрузить текстуру из файла «/pictures/broken.jpg»: формат файла не распознан");
        EXPECT_EQ(storedFile, "");
        errors.clear();

        // Loaded, with a word about what is wrong with it.
        chosen = "/pictures/cut.jpg";
        button->click();
        EXPECT_EQ(dynamic_cast<RecordedTexture*>(slot.get())->path, "/pictures/cut.jpg") << c.button;
        EXPECT_EQ(label->text(), "/pictures/cut.jpg");
        ASSERT_EQ(errors.size(), 1u) << c.button;
        EXPECT_EQ(errors[0], "Текстура из файла «/pictures/cut.jpg» загружена, но файл повреждён или обрезан");
        EXPECT_EQ(storedFile, "/pictures/cut.jpg");
        errors.clear();
        ASSERT_TRUE(textures.Load(c.texture, "/pictures/original.jpg"));
        original = slot;

        devicePresent = false;
        chosen = "/pictures/good.jpg";
        button->click();
        EXPECT_EQ(slot, original) << c.button;
        EXPECT_EQ(storedFile, "/pictures/cut.jpg");
        EXPECT_EQ(errors.size(), 1u) << c.button;
        errors.clear();
        devicePresent = true;

        button->click();
        auto* loaded = dynamic_cast<RecordedTexture*>(slot.get());
        ASSERT_NE(loaded, nullptr) << c.button;
        EXPECT_NE(slot, original);
        EXPECT_EQ(loaded->path, "/pictures/good.jpg");
        EXPECT_EQ(label->text(), "/pictures/good.jpg");
        EXPECT_EQ(storedFile, "/pictures/good.jpg");
        EXPECT_TRUE(errors.empty());
    }
    // Loading a texture is not an update of the project.
    EXPECT_FLOAT_EQ(Params.RPipe, 48.0f);
}

TEST_F(PipeEditorTest, OpenPictureDialogOffersEveryFormatTheLoaderReads)
{
    QString filter;
    pipe->OpenPictureDialog = [&](QWidget*, const QString& f) {
        filter = f;
        return QString();
    };
    Find<QPushButton>("LoadPipeTextureBitBtn")->click();

    const QStringList entries = filter.split(";;");
    ASSERT_GE(entries.size(), 2);
    const QString all = entries[0];
    ASSERT_TRUE(all.startsWith("Все изображения (") && all.endsWith(")")) << all.toStdString();
    const QStringList patterns = all.mid(all.indexOf('(') + 1).chopped(1).split(' ');
    QStringList readable;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) readable << "*." + QString(format);
    EXPECT_EQ(QSet<QString>(patterns.begin(), patterns.end()), QSet<QString>(readable.begin(), readable.end()));
    for (const char* pattern : {"*.png", "*.jpg", "*.bmp", "*.tga", "*.webp"})
        EXPECT_TRUE(patterns.contains(pattern)) << pattern;
    for (const char* pattern : {"*.emf", "*.wmf"}) EXPECT_FALSE(filter.contains(pattern)) << pattern;
    // Then one entry per format.
    EXPECT_EQ(entries.size(), patterns.size() + 1);
    EXPECT_TRUE(entries.contains("PNG (*.png)"));
}

TEST_F(PipeEditorTest, SpinButtonsMoveTheShownValueEvenWhenTheStepIsFinerThanTheDecimals)
{
    struct Case {
        const char* spin;
        double start, up, downAgain;
    };
    const Case cases[] = {
        {"CTPipe_PBSuperSpin", 3260, 3261, 3260},  // step 0.5, no decimals
        {"PEPLengthPBSuperSpin", 0.4, 0.45, 0.4}, {"DPipePBSuperSpin", 48, 48.5, 48},
        {"CLPipe_PBSuperSpin", 8000, 8000, 7999},  // no wrap at the upper limit
        {"M_PBSuperSpin", -2000, -1999.5, -2000},
    };
    for (const Case& c : cases) {
        SpinEdit* spin = Spin(c.spin);
        spin->setValue(c.start);
        spin->stepUp();
        EXPECT_DOUBLE_EQ(spin->value(), c.up) << c.spin;
        spin->stepDown();
        EXPECT_DOUBLE_EQ(spin->value(), c.downAgain) << c.spin;
    }
}

TEST_F(PipeEditorTest, OpensOnTheWaveguidePageWithEveryPageWhole)
{
    EXPECT_EQ(pipe->windowTitle(), "Редактирование проекта");
    EXPECT_EQ(pipe->PageControl->tabText(pipe->PageControl->currentIndex()), "ПЭП");
    EXPECT_EQ(pipe->PEPPageControl->tabText(pipe->PEPPageControl->currentIndex()), "Волновод");
    pipe->show();
    QApplication::processEvents();
    // As large as the largest page, so nothing scrolls where the screen has room.
    EXPECT_EQ(pipe->size(), pipe->maximumSize());
    for (int i = 0; i < pipe->PEPPageControl->count(); ++i) {
        pipe->PEPPageControl->setCurrentIndex(i);
        QApplication::processEvents();
        const auto* scroll = pipe->findChild<QScrollArea*>("PagesScrollArea");
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << i;
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << i;
    }
    pipe->hide();
}

}  // namespace
