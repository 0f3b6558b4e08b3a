// Materials in the project editor: the shipped library against the editors' limits, choosing a
// material through its drop-down, a hand edit, and the "Материалы..." dialog.
#include "editors/MaterialChoice.h"
#include "editors/MaterialsDialog.h"
#include "editors/ProjectControls.h"
#include "editors/ProjectEditor.h"
#include "editors/RadioGroup.h"
#include "editors/SceneEditor.h"
#include "editors/SpinEdit.h"
#include "model/Params.h"
#include "tests/support/FakeMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

float Length(const Vector3& v) { return std::sqrt(DotProduct(v, v)); }

class MaterialChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Params = Parameters{};
        QLocale::setDefault(QLocale::c());
        // The shipped file is copied beside every program the build makes.
        library.Load(QDir(QCoreApplication::applicationDirPath()).filePath("materials.json"), userPath);
        pipe = std::make_unique<ProjectEditor>(nullptr);
        pipe->SetMaterialLibrary(&library);
        pipe->SetDrivesStore(true);
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        Params = Parameters{};
    }

    // What a user's pick in the drop-down does.
    static void Pick(MaterialChoice* choice, const QString& name)
    {
        QComboBox* combo = choice->ComboBox();
        const int index = combo->findText(name);
        ASSERT_GT(index, 0) << name.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    QTemporaryDir dir;
    QString userPath = dir.filePath("data/materials.json");
    MaterialLibrary library;
    std::unique_ptr<ProjectEditor> pipe;
};

TEST_F(MaterialChoiceTest, ShippedLibraryFitsTheEditorsAndOffersEveryListedMaterial)
{
    ASSERT_TRUE(library.Problems().isEmpty()) << library.Problems().toStdString();
    const auto fits = [](const SpinEdit* spin, double speed) {
        return speed >= spin->minimum() && speed <= spin->maximum() &&
            spin->valueFromText(spin->textFromValue(speed)) == speed;
    };
    for (const SoundMaterial& m : library.Shipped()) {
        EXPECT_TRUE(fits(pipe->Control<SpinEdit>(Input::CLPipe), m.longitudinal)) << m.name.toStdString();
        EXPECT_TRUE(fits(pipe->Control<SpinEdit>(Input::CTPipe), m.shear)) << m.name.toStdString();
        EXPECT_TRUE(fits(pipe->Control<SpinEdit>(Input::CLWSpeed), m.longitudinal)) << m.name.toStdString();
    }

    const struct {
        MaterialChoice* choice;
        QStringList names;
    } offered[] = {
        {pipe->Choice(Input::PipeMaterial),
         {"Сталь углеродистая", "Сталь нержавеющая аустенитная", "Чугун серый", "Чугун высокопрочный", "Медь",
          "Алюминиевый сплав", "ПВХ", "Полиэтилен ПНД", "Полипропилен", "Стеклопластик"}},
        {pipe->Choice(Input::WMaterial),
         {"PEEK", "Полиэфиримид", "Полифениленсульфид", "Сшитый полистирол", "ПММА", "Полисульфон", "Алюминиевый сплав",
          "Сталь нержавеющая аустенитная"}},
    };
    for (const auto& o : offered) {
        QComboBox* combo = o.choice->ComboBox();
        EXPECT_EQ(combo->itemText(0), MaterialChoice::CustomMaterial());
        EXPECT_EQ(combo->count(), o.names.size() + 1) << combo->objectName().toStdString();
        for (const QString& name : o.names)
            EXPECT_GT(combo->findText(name, Qt::MatchStartsWith), 0) << name.toStdString();
    }
}

// The pick reaches the store through the spin edits and the calculation refracts by the new
// speeds: sin W = sin I · c_w / c_p.
TEST_F(MaterialChoiceTest, ChoosingAMaterialSetsTheSpeedsAndTheWaveguideAngle)
{
    const struct {
        const char* pipeMaterial;
        const char* waveguideMaterial;
        int soundingCase;
    } cases[] = {
        {"Сталь углеродистая (Ст20, AISI 1020)", "ПММА (оргстекло)", 0},
        {"Медь", "PEEK (полиэфирэфиркетон)", 1},
        {"Алюминиевый сплав (АД33, 6061-T6)", "Сшитый полистирол (Rexolite 1422)", 0},
        {"Сталь нержавеющая аустенитная (AISI 302, 12Х18Н10Т)", "Полисульфон (PSU)", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pipeMaterial);
        pipe->Control<RadioGroup>(Input::SoundingCase)->SetItemIndex(c.soundingCase);
        const Vector3 before = Params.WaveguideDir;
        Pick(pipe->Choice(Input::PipeMaterial), c.pipeMaterial);
        Pick(pipe->Choice(Input::WMaterial), c.waveguideMaterial);

        const auto find = [&](const char* name) {
            for (const SoundMaterial& m : library.Materials())
                if (m.name == QString::fromUtf8(name)) return m;
            ADD_FAILURE() << name;
            return SoundMaterial{};
        };
        const SoundMaterial pipeMaterial = find(c.pipeMaterial), waveguideMaterial = find(c.waveguideMaterial);
        EXPECT_EQ(pipe->Choice(Input::PipeMaterial)->MaterialName(), pipeMaterial.name);
        EXPECT_EQ(pipe->Choice(Input::WMaterial)->MaterialName(), waveguideMaterial.name);
        EXPECT_EQ(pipe->Control<SpinEdit>(Input::CLPipe)->value(), pipeMaterial.longitudinal);
        EXPECT_EQ(pipe->Control<SpinEdit>(Input::CTPipe)->value(), pipeMaterial.shear);
        EXPECT_EQ(pipe->Control<SpinEdit>(Input::CLWSpeed)->value(), waveguideMaterial.longitudinal);
        EXPECT_EQ(Params.CLPipe, static_cast<float>(pipeMaterial.longitudinal));
        EXPECT_EQ(Params.CTPipe, static_cast<float>(pipeMaterial.shear));
        EXPECT_EQ(Params.CLWSpeed, static_cast<float>(waveguideMaterial.longitudinal));

        const double cp = c.soundingCase == 0 ? pipeMaterial.shear : pipeMaterial.longitudinal;
        const double cosI = DotProduct(Params.PipeNormal, Params.RayDir);
        const double sinW = std::sqrt(1 - cosI * cosI) * waveguideMaterial.longitudinal / cp;
        ASSERT_LT(sinW, 1.0);
        EXPECT_NEAR(Length(CrossProduct(Params.WaveguideDir, Params.PipeNormal)), sinW, 1e-4);
        EXPECT_GT(Length(MakeVector3(Params.WaveguideDir.x - before.x, Params.WaveguideDir.y - before.y,
                                     Params.WaveguideDir.z - before.z)),
                  1e-3);
        EXPECT_TRUE(Params.PathValid);
    }
}

TEST_F(MaterialChoiceTest, HandEditShowsCustomMaterialAndKeepsTheTypedSpeed)
{
    // The untouched editor's speeds are no shipped material's.
    EXPECT_EQ(pipe->Choice(Input::PipeMaterial)->ComboBox()->currentText(), MaterialChoice::CustomMaterial());
    EXPECT_EQ(pipe->Choice(Input::WMaterial)->ComboBox()->currentText(), MaterialChoice::CustomMaterial());

    const struct {
        MaterialChoice* choice;
        const char* material;
        SpinEdit* edited;
    } cases[] = {
        {pipe->Choice(Input::PipeMaterial), "Медь", pipe->Control<SpinEdit>(Input::CLPipe)},
        {pipe->Choice(Input::PipeMaterial), "Медь", pipe->Control<SpinEdit>(Input::CTPipe)},
        {pipe->Choice(Input::WMaterial), "ПММА (оргстекло)", pipe->Control<SpinEdit>(Input::CLWSpeed)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edited->objectName().toStdString());
        Pick(c.choice, c.material);
        ASSERT_EQ(c.choice->ComboBox()->currentText(), c.material);
        c.edited->setValue(2000);
        EXPECT_EQ(c.choice->ComboBox()->currentText(), MaterialChoice::CustomMaterial());
        EXPECT_TRUE(c.choice->MaterialName().isEmpty());
        EXPECT_EQ(c.edited->value(), 2000);
    }
    EXPECT_EQ(Params.CLWSpeed, 2000.0f);
    // Choosing "Свой материал" itself leaves the speeds as they are.
    emit pipe->Choice(Input::PipeMaterial)->ComboBox()->activated(0);
    EXPECT_EQ(pipe->Control<SpinEdit>(Input::CTPipe)->value(), 2000);
}

// A saved choice shown again: only with the speeds it stands for, and never changing them.
TEST_F(MaterialChoiceTest, ShownMaterialNeedsItsSpeeds)
{
    MaterialChoice* choice = pipe->Choice(Input::PipeMaterial);
    const struct {
        const char* name;
        double longitudinal, shear;
        bool known;
        const char* shown;
    } cases[] = {
        {"медь", 4760, 2325, true, "Медь"},
        {"Медь", 4760, 2300, true, "Свой материал"},
        {"Латунь", 4430, 2120, false, "Свой материал"},
        {"", 4760, 2325, true, "Свой материал"},
    };
    for (const auto& c : cases) {
        pipe->Control<SpinEdit>(Input::CLPipe)->setValue(c.longitudinal);
        pipe->Control<SpinEdit>(Input::CTPipe)->setValue(c.shear);
        EXPECT_EQ(choice->ShowMaterial(QString::fromUtf8(c.name)), c.known) << c.name;
        EXPECT_EQ(choice->ComboBox()->currentText(), QString::fromUtf8(c.shown)) << c.name;
        EXPECT_EQ(pipe->Control<SpinEdit>(Input::CTPipe)->value(), c.shear) << c.name;
    }
}

// Project files keep the choice by name; the file's speeds always stand.
TEST_F(MaterialChoiceTest, ProjectFilesKeepTheChoiceByName)
{
    SceneEditor scene;
    ProjectControls controls(*pipe, scene, QCoreApplication::applicationDirPath());
    Pick(pipe->Choice(Input::PipeMaterial), "Медь");
    Pick(pipe->Choice(Input::WMaterial), "ПММА (оргстекло)");
    const ProjectData saved = controls.Collect();
    EXPECT_EQ(saved.project.value("PipeMaterialComboBox"), ControlValue(QString("Медь")));
    EXPECT_EQ(saved.project.value("WMaterialComboBox"), ControlValue(QString("ПММА (оргстекло)")));

    const auto with = [&](std::initializer_list<std::pair<const char*, ControlValue>> changes) {
        ProjectData data = saved;
        for (const auto& [key, value] : changes) data.project.insert(key, value);
        return data;
    };
    ProjectData noChoice = saved;
    noChoice.project.remove("PipeMaterialComboBox");
    noChoice.project.insert("CTPipe_PBSuperSpin", 2000.0);
    const struct {
        const char* what;
        ProjectData data;
        const char* shown;
        double ctPipe;
        const char* note;
    } cases[] = {
        {"saved", saved, "Медь", 2325, nullptr},
        {"unknown material", with({{"PipeMaterialComboBox", QString("Латунь")}}), "Свой материал", 2325,
         "нет в библиотеке"},
        {"other speeds", with({{"CTPipe_PBSuperSpin", 2300.0}}), "Свой материал", 2300, "другие скорости"},
        {"custom", with({{"PipeMaterialComboBox", QString()}}), "Свой материал", 2325, nullptr},
        {"no key, other speeds", noChoice, "Свой материал", 2000, nullptr},
    };
    for (const auto& c : cases) {
        Pick(pipe->Choice(Input::PipeMaterial), "Медь");
        pipe->Control<SpinEdit>(Input::CTPipe)->setValue(3000);  // away from every case's speeds
        QStringList notes;
        QString reason;
        ASSERT_TRUE(controls.Apply(c.data, notes, reason)) << c.what << ": " << reason.toStdString();
        EXPECT_EQ(pipe->Choice(Input::PipeMaterial)->ComboBox()->currentText(), QString::fromUtf8(c.shown)) << c.what;
        EXPECT_EQ(Params.CTPipe, static_cast<float>(c.ctPipe)) << c.what;
        EXPECT_EQ(pipe->Choice(Input::WMaterial)->MaterialName(), "ПММА (оргстекло)") << c.what;
        if (c.note) {
            ASSERT_EQ(notes.size(), 1) << c.what;
            EXPECT_TRUE(notes.front().contains(QString::fromUtf8(c.note)))
                << c.what << ": " << notes.front().toStdString();
        } else {
            EXPECT_TRUE(notes.isEmpty()) << c.what << ": " << notes.join('\n').toStdString();
        }
    }

    QStringList notes;
    QString reason;
    EXPECT_FALSE(controls.Apply(with({{"PipeMaterialComboBox", 3.0}}), notes, reason));
    EXPECT_TRUE(reason.contains("PipeMaterialComboBox")) << reason.toStdString();
}

TEST_F(MaterialChoiceTest, DialogAddsChangesAndDeletesAndTheChoicesFollow)
{
    const auto messages = std::make_shared<FakeMessages>();
    const std::vector<QString>& errors = messages->errors;
    pipe->OpenMaterialsDialog = [&](QWidget*, MaterialLibrary& materials) {
        MaterialsDialog dialog(materials);
        dialog.Messages = messages;
        dialog.NameEdit->setText("Латунь ЛС59");
        dialog.LongitudinalSpin->setValue(4430);
        dialog.ShearSpin->setValue(2120);
        dialog.PipeCheckBox->setChecked(true);
        dialog.WaveguideCheckBox->setChecked(false);
        dialog.AddButtonClick();
    };
    pipe->MaterialsButtonClick();
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    EXPECT_GT(pipe->Choice(Input::PipeMaterial)->ComboBox()->findText("Латунь ЛС59"), 0);
    EXPECT_EQ(pipe->Choice(Input::WMaterial)->ComboBox()->findText("Латунь ЛС59"), -1);
    Pick(pipe->Choice(Input::PipeMaterial), "Латунь ЛС59");
    EXPECT_EQ(Params.CTPipe, 2120.0f);

    // Changing the chosen material's figures keeps the project's speeds: the choice turns custom.
    MaterialsDialog dialog(library);
    dialog.Messages = messages;
    QTableWidget* table = dialog.MaterialsTable;
    const auto select = [&](const QString& name) {
        const QList<QTableWidgetItem*> found = table->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        table->selectRow(found.front()->row());
    };
    select("Латунь ЛС59");
    dialog.ShearSpin->setValue(2100);
    dialog.ChangeButtonClick();
    pipe->SetMaterialLibrary(&library);
    EXPECT_EQ(pipe->Choice(Input::PipeMaterial)->ComboBox()->currentText(), MaterialChoice::CustomMaterial());
    EXPECT_EQ(Params.CTPipe, 2120.0f);

    // A shipped material changed by the user, then deleted: the shipped figures come back.
    select("Медь");
    dialog.LongitudinalSpin->setValue(4700);
    dialog.ChangeButtonClick();
    EXPECT_EQ(table->item(table->currentRow(), 6)->text(), "изменён");
    select("Латунь ЛС59");
    dialog.DeleteButtonClick();
    select("Медь");
    dialog.DeleteButtonClick();
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    EXPECT_EQ(library.Materials().size(), library.Shipped().size());
    EXPECT_TRUE(library.User().empty());
    EXPECT_EQ(table->rowCount(), static_cast<int>(library.Shipped().size()));
}

// Every refusal leaves the user's file byte for byte as it was and says why.
TEST_F(MaterialChoiceTest, DialogRefusesBadEntriesWithAMessage)
{
    MaterialsDialog dialog(library);
    const auto messages = std::make_shared<FakeMessages>();
    dialog.Messages = messages;
    std::vector<QString>& errors = messages->errors;
    dialog.NameEdit->setText("Латунь");
    dialog.LongitudinalSpin->setValue(4430);
    dialog.ShearSpin->setValue(2120);
    dialog.AddButtonClick();
    ASSERT_TRUE(errors.empty());
    const QByteArray saved = Read(userPath);
    QTableWidget* table = dialog.MaterialsTable;
    const auto select = [&](const char* name) {
        table->selectRow(table->findItems(name, Qt::MatchExactly).front()->row());
    };

    const struct {
        const char* what;
        std::function<void()> act;
        const char* message;
    } cases[] = {
        {"empty name",
         [&] {
             dialog.NameEdit->setText("  ");
             dialog.AddButtonClick();
         },
         "название"},
        {"name taken, other case",
         [&] {
             dialog.NameEdit->setText("МЕДЬ");
             dialog.AddButtonClick();
         },
         "уже есть"},
        {"rename onto another",
         [&] {
             select("Латунь");
             dialog.NameEdit->setText("Медь");
             dialog.ChangeButtonClick();
         },
         "уже есть"},
        {"shear above longitudinal",
         [&] {
             dialog.NameEdit->setText("Новый");
             dialog.ShearSpin->setValue(4500);
             dialog.AddButtonClick();
         },
         "меньше продольной"},
        {"no use",
         [&] {
             dialog.ShearSpin->setValue(2000);
             dialog.PipeCheckBox->setChecked(false);
             dialog.WaveguideCheckBox->setChecked(false);
             dialog.AddButtonClick();
         },
         "для трубы или для волновода"},
        {"rename a shipped one",
         [&] {
             select("Медь");
             dialog.NameEdit->setText("Медь М1");
             dialog.ChangeButtonClick();
         },
         "переименовать"},
        {"delete a shipped one",
         [&] {
             select("Медь");
             dialog.DeleteButtonClick();
         },
         "удалить нельзя"},
    };
    for (const auto& c : cases) {
        errors.clear();
        c.act();
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_TRUE(errors.front().contains(QString::fromUtf8(c.message)))
            << c.what << ": " << errors.front().toStdString();
        EXPECT_EQ(Read(userPath), saved) << c.what;
    }
    // Speeds outside the editors' limits cannot even be typed.
    EXPECT_EQ(dialog.LongitudinalSpin->minimum(), pipe->Control<SpinEdit>(Input::CLPipe)->minimum());
    EXPECT_EQ(dialog.LongitudinalSpin->maximum(), pipe->Control<SpinEdit>(Input::CLPipe)->maximum());
    EXPECT_EQ(dialog.ShearSpin->minimum(), pipe->Control<SpinEdit>(Input::CTPipe)->minimum());
    EXPECT_EQ(dialog.ShearSpin->maximum(), pipe->Control<SpinEdit>(Input::CTPipe)->maximum());
}

TEST_F(MaterialChoiceTest, BrokenUserFileKeepsTheShippedChoicesAndTheDialogWritesNothing)
{
    QDir().mkpath(dir.filePath("data"));
    QFile file(userPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ \"format\": \"chord-transducer-materials\", ");
    file.close();
    const QByteArray broken = Read(userPath);
    library.Load(library.ShippedPath(), userPath);
    pipe->SetMaterialLibrary(&library);
    EXPECT_TRUE(library.Problems().contains(QDir::toNativeSeparators(userPath)));
    EXPECT_EQ(pipe->Choice(Input::PipeMaterial)->ComboBox()->count(), 11);

    MaterialsDialog dialog(library);
    EXPECT_FALSE(dialog.AddButton->isEnabled());
    EXPECT_FALSE(dialog.ChangeButton->isEnabled());
    EXPECT_FALSE(dialog.DeleteButton->isEnabled());
    EXPECT_TRUE(dialog.FileLabel->text().contains(QDir::toNativeSeparators(userPath)));
    EXPECT_EQ(Read(userPath), broken);
}

// The real button opens the modal dialog; closing it leaves the choices as they were.
TEST_F(MaterialChoiceTest, MaterialsButtonOpensTheDialog)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<MaterialsDialog*>(QApplication::activeModalWidget())) {
            seen = dialog->MaterialsTable->rowCount() == static_cast<int>(library.Shipped().size());
            dialog->reject();
        }
    });
    pipe->Choice(Input::WMaterial)->MaterialsButton()->click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(pipe->Choice(Input::WMaterial)->ComboBox()->count(), 9);
}

// The coefficients go through the dialog's own spins into the user's file and back into them;
// each spin's lowest value stands for "no data", the range's start for "no range".
TEST_F(MaterialChoiceTest, DialogEditsTheTemperatureCoefficients)
{
    MaterialsDialog dialog(library);
    const auto messages = std::make_shared<FakeMessages>();
    dialog.Messages = messages;
    QTableWidget* table = dialog.MaterialsTable;
    const auto row = [&](const char* name) { return table->findItems(name, Qt::MatchExactly).front()->row(); };

    dialog.NameEdit->setText("Латунь");
    dialog.LongitudinalSpin->setValue(4430);
    dialog.ShearSpin->setValue(2120);
    EXPECT_EQ(dialog.LongitudinalPerKelvinSpin->text(), "нет данных");
    dialog.LongitudinalPerKelvinSpin->setValue(-0.55);
    dialog.CoefficientReferenceSpin->setValue(25);
    EXPECT_FALSE(dialog.CoefficientMaxSpin->isEnabled());
    dialog.CoefficientMinSpin->setValue(-40);
    EXPECT_TRUE(dialog.CoefficientMaxSpin->isEnabled());
    dialog.CoefficientMaxSpin->setValue(150);
    dialog.CoefficientSourceEdit->setText("измерено");
    dialog.AddButtonClick();
    ASSERT_TRUE(messages->errors.empty()) << messages->errors.front().toStdString();
    ASSERT_EQ(library.User().size(), 1u);
    const SoundMaterial& added = library.User().front();
    EXPECT_EQ(added.longitudinalPerKelvin, -0.55);
    EXPECT_FALSE(added.shearPerKelvin.has_value());
    EXPECT_EQ(added.coefficientReference, 25);
    EXPECT_EQ(added.coefficientMin, -40);
    EXPECT_EQ(added.coefficientMax, 150);
    EXPECT_EQ(added.coefficientSource, "измерено");
    EXPECT_EQ(table->item(row("Латунь"), 3)->text(), "-0.55");
    EXPECT_EQ(table->item(row("Латунь"), 4)->text(), "нет данных");
    EXPECT_TRUE(table->item(row("Латунь"), 3)->toolTip().contains("25 °C, от -40 до 150 °C"))
        << table->item(row("Латунь"), 3)->toolTip().toStdString();

    // A shipped material shows its own coefficients, and one unknown as "нет данных".
    table->selectRow(row("Медь"));
    EXPECT_NEAR(dialog.LongitudinalPerKelvinSpin->value(), -0.64, 1e-9);
    EXPECT_EQ(dialog.ShearPerKelvinSpin->text(), "нет данных");
    EXPECT_EQ(dialog.CoefficientMinSpin->text(), "не задан");

    // Back to the brass: its figures fill the spins, and clearing the range writes none.
    table->selectRow(row("Латунь"));
    EXPECT_EQ(dialog.CoefficientMaxSpin->value(), 150);
    dialog.CoefficientMinSpin->setValue(dialog.CoefficientMinSpin->minimum());
    dialog.LongitudinalPerKelvinSpin->setValue(dialog.LongitudinalPerKelvinSpin->minimum());
    dialog.ChangeButtonClick();
    ASSERT_TRUE(messages->errors.empty()) << messages->errors.front().toStdString();
    EXPECT_FALSE(library.User().front().coefficientMin.has_value());
    EXPECT_FALSE(library.User().front().longitudinalPerKelvin.has_value());

    // A range that ends before it starts is refused and nothing is written.
    const QByteArray saved = Read(userPath);
    dialog.CoefficientMinSpin->setValue(100);
    dialog.CoefficientMaxSpin->setValue(20);
    dialog.ChangeButtonClick();
    ASSERT_EQ(messages->errors.size(), 1u);
    EXPECT_TRUE(messages->errors.front().contains("должно быть ниже")) << messages->errors.front().toStdString();
    EXPECT_EQ(Read(userPath), saved);
}

// The drop-down's tip for a material names its coefficients and where they come from.
TEST_F(MaterialChoiceTest, ChoiceTipShowsTheTemperatureCoefficients)
{
    QComboBox* combo = pipe->Choice(Input::PipeMaterial)->ComboBox();
    const QString tip = combo->itemData(combo->findText("Медь"), Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.contains("Продольная: -0.64 м/с/К (20 °C); поперечная: нет данных")) << tip.toStdString();
    EXPECT_TRUE(tip.contains("c_cu_long")) << tip.toStdString();
}

}  // namespace
