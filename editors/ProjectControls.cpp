#include "ProjectControls.h"

#include "ColorGrid.h"
#include "FileNameLabel.h"
#include "MaterialChoice.h"
#include "PipeUnit.h"
#include "RadioGroup.h"
#include "SceneUnit.h"
#include "model/Params.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {

const QString ProjectSection = QStringLiteral("project");
const QString SceneSection = QStringLiteral("scene");

// What a control holds in the file.
enum class Kind { None, Check, Number, Integer, Text };

// A material drop-down is saved by the material's name: its items depend on the library.
MaterialChoice* ChoiceOf(const QWidget* widget)
{
    return qobject_cast<const QComboBox*>(widget) ? qobject_cast<MaterialChoice*>(widget->parentWidget()) : nullptr;
}

Kind KindOf(const QWidget* widget)
{
    if (ChoiceOf(widget)) return Kind::Text;
    if (qobject_cast<const QCheckBox*>(widget)) return Kind::Check;
    if (qobject_cast<const QDoubleSpinBox*>(widget)) return Kind::Number;
    if (qobject_cast<const QSlider*>(widget) || qobject_cast<const RadioGroup*>(widget) ||
        qobject_cast<const ColorGrid*>(widget) || qobject_cast<const QComboBox*>(widget))
        return Kind::Integer;
    return Kind::None;
}

ControlValue Read(const QWidget* widget)
{
    if (const MaterialChoice* choice = ChoiceOf(widget)) return choice->MaterialName();
    if (auto* box = qobject_cast<const QCheckBox*>(widget)) return box->isChecked();
    if (auto* spin = qobject_cast<const QDoubleSpinBox*>(widget)) return spin->value();
    if (auto* slider = qobject_cast<const QSlider*>(widget)) return double(slider->value());
    if (auto* radio = qobject_cast<const RadioGroup*>(widget)) return double(radio->ItemIndex());
    if (auto* grid = qobject_cast<const ColorGrid*>(widget)) return double(grid->ForegroundIndex());
    if (auto* combo = qobject_cast<const QComboBox*>(widget)) return double(combo->currentIndex());
    return false;
}

struct Range {
    double minimum, maximum;
};

Range RangeOf(const QWidget* widget)
{
    if (auto* spin = qobject_cast<const QDoubleSpinBox*>(widget)) return {spin->minimum(), spin->maximum()};
    if (auto* slider = qobject_cast<const QSlider*>(widget)) return {double(slider->minimum()), double(slider->maximum())};
    if (auto* radio = qobject_cast<const RadioGroup*>(widget)) return {0, double(radio->Count() - 1)};
    if (qobject_cast<const ColorGrid*>(widget)) return {0, double(ColorGrid::Columns * ColorGrid::Rows - 1)};
    if (auto* combo = qobject_cast<const QComboBox*>(widget)) return {0, double(combo->count() - 1)};
    return {0, 0};
}

void Write(QWidget* widget, double number)
{
    const int integer = static_cast<int>(number);
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget)) spin->setValue(number);
    else if (auto* slider = qobject_cast<QSlider*>(widget)) slider->setValue(integer);
    else if (auto* radio = qobject_cast<RadioGroup*>(widget)) radio->SetItemIndex(integer);
    else if (auto* grid = qobject_cast<ColorGrid*>(widget)) grid->SetForegroundIndex(integer);
    else if (auto* combo = qobject_cast<QComboBox*>(widget)) combo->setCurrentIndex(integer);
}

QString Number(double value) { return QString::number(value, 'g', 12); }

}  // namespace

ProjectControls::ProjectControls(TPipeForm& pipe, TSceneForm& scene, QString defaultTextureFolder)
    : pipe_(pipe), scene_(scene), defaultTextureFolder_(std::move(defaultTextureFolder)),
      pipeControls_(ValueControls(pipe)), sceneControls_(ValueControls(scene))
{
    WatchEdits(pipeControls_);
    WatchEdits(sceneControls_);
    // Connected after the editor's own handler, so the new file name is shown by then.
    for (const SceneTextureRow& row : SceneTextureRows)
        connect(pipe_.TextureLoadButton(row.id), &QPushButton::clicked, this, &ProjectControls::Edited);
}

std::vector<ProjectControls::Control> ProjectControls::ValueControls(QWidget& editor)
{
    std::vector<Control> controls;
    for (QWidget* widget : editor.findChildren<QWidget*>()) {
        // Program preferences on the editors' pages are not project values.
        if (!widget->objectName().isEmpty() && KindOf(widget) != Kind::None && !widget->property("programSetting").toBool())
            controls.push_back({widget->objectName(), widget});
    }
    return controls;
}

void ProjectControls::WatchEdits(const std::vector<Control>& controls)
{
    for (const Control& control : controls) {
        QWidget* w = control.widget;
        if (auto* box = qobject_cast<QCheckBox*>(w)) connect(box, &QCheckBox::toggled, this, &ProjectControls::Edited);
        else if (auto* spin = qobject_cast<QDoubleSpinBox*>(w)) connect(spin, &QDoubleSpinBox::valueChanged, this, &ProjectControls::Edited);
        else if (auto* slider = qobject_cast<QSlider*>(w)) connect(slider, &QSlider::valueChanged, this, &ProjectControls::Edited);
        else if (auto* radio = qobject_cast<RadioGroup*>(w)) connect(radio, &RadioGroup::ItemIndexChanged, this, &ProjectControls::Edited);
        else if (auto* grid = qobject_cast<ColorGrid*>(w)) connect(grid, &ColorGrid::ForegroundIndexChanged, this, &ProjectControls::Edited);
        else if (auto* combo = qobject_cast<QComboBox*>(w)) connect(combo, &QComboBox::currentIndexChanged, this, &ProjectControls::Edited);
    }
}

ProjectData ProjectControls::Collect() const
{
    ProjectData data;
    for (const Control& control : pipeControls_) data.project.insert(control.name, Read(control.widget));
    for (const Control& control : sceneControls_) data.scene.insert(control.name, Read(control.widget));
    for (const SceneTextureRow& row : SceneTextureRows) {
        // The file-name text shows the bare default name until a picture is loaded, and the
        // full path after that.
        const QString shown = pipe_.TextureFileLabel(row.id)->text();
        data.textures.insert(row.key, shown == row.defaultFile ? QString() : QFileInfo(shown).absoluteFilePath());
    }
    return data;
}

bool ProjectControls::Check(const std::vector<Control>& controls, const ControlValues& values, const QString& section,
                            QString& reason)
{
    for (const Control& control : controls) {
        const auto found = values.find(control.name);
        if (found == values.end()) continue;
        const Kind kind = KindOf(control.widget);
        const double* number = std::get_if<double>(&*found);
        QString expected;
        if (kind == Kind::Check && !std::holds_alternative<bool>(*found)) expected = QStringLiteral("true или false");
        else if (kind == Kind::Number && !number) expected = QStringLiteral("числом");
        else if (kind == Kind::Integer && (!number || *number != std::floor(*number))) expected = QStringLiteral("целым числом");
        else if (kind == Kind::Text && !std::holds_alternative<QString>(*found)) expected = QStringLiteral("названием в кавычках");
        if (expected.isEmpty()) continue;
        reason = QStringLiteral("«%1» в разделе «%2» должно быть %3").arg(control.name, section, expected);
        return false;
    }
    return true;
}

void ProjectControls::Set(const std::vector<Control>& controls, const ControlValues& values, QStringList& notes)
{
    for (const Control& control : controls) {
        const auto found = values.find(control.name);
        if (found == values.end() || KindOf(control.widget) == Kind::Text) continue;
        // Set quietly: the editors' updates run once, after every control holds its value,
        // so the chord clamp sees the loaded diameter whatever the order of the keys.
        const QSignalBlocker quiet(control.widget);
        if (auto* box = qobject_cast<QCheckBox*>(control.widget)) {
            box->setChecked(std::get<bool>(*found));
            continue;
        }
        const double number = std::get<double>(*found);
        const Range range = RangeOf(control.widget);
        const double clamped = std::clamp(number, range.minimum, range.maximum);
        if (clamped != number) {
            notes << QStringLiteral("«%1»: %2 вне пределов от %3 до %4, взято %5")
                         .arg(control.name, Number(number), Number(range.minimum), Number(range.maximum), Number(clamped));
        }
        Write(control.widget, clamped);
    }
}

void ProjectControls::ShowMaterials(const std::vector<Control>& controls, const ControlValues& values, QStringList& notes)
{
    // After the speeds: a material is shown only with its own figures, and the file's speeds
    // always stand. Speeds set quietly went past the choice, so it is looked at even when the
    // file names no material.
    for (const Control& control : controls) {
        MaterialChoice* choice = ChoiceOf(control.widget);
        if (!choice) continue;
        const auto found = values.find(control.name);
        const QString name = found == values.end() ? choice->MaterialName() : std::get<QString>(*found);
        const QSignalBlocker quiet(control.widget);
        const bool known = choice->ShowMaterial(name);
        if (found == values.end() || name.trimmed().isEmpty()) continue;
        if (!known) {
            notes << QStringLiteral("«%1»: материала «%2» нет в библиотеке, скорости взяты из проекта").arg(control.name, name);
        } else if (choice->MaterialName().isEmpty()) {
            notes << QStringLiteral("«%1»: у материала «%2» в библиотеке другие скорости, скорости взяты из проекта")
                         .arg(control.name, name);
        }
    }
}

void ProjectControls::ApplyTextures(const QMap<QString, QString>& textures, QStringList& notes)
{
    for (const SceneTextureRow& row : SceneTextureRows) {
        const auto found = textures.find(row.key);
        if (found == textures.end()) continue;
        if (!found->isEmpty()) {
            if (pipe_.LoadTextureFile(row.id, *found)) continue;
            notes << QStringLiteral("текстура %1: не удалось загрузить «%2», взята текстура по умолчанию")
                         .arg(row.key, QDir::toNativeSeparators(*found));
        }
        pipe_.LoadDefaultTexture(row.id, defaultTextureFolder_);
    }
}

bool ProjectControls::Apply(const ProjectData& data, QStringList& notes, QString& reason)
{
    if (!Check(pipeControls_, data.project, ProjectSection, reason) ||
        !Check(sceneControls_, data.scene, SceneSection, reason))
        return false;
    Set(pipeControls_, data.project, notes);
    Set(sceneControls_, data.scene, notes);
    ShowMaterials(pipeControls_, data.project, notes);
    ApplyTextures(data.textures, notes);
    pipe_.UpDateParams(nullptr);
    scene_.UpDateParams(nullptr);
    return true;
}
