#include "ProjectLoad.h"

#include "InputCaptions.h"
#include "pipes/PipeTable.h"

#include "files/OutsideText.h"
#include "materials/MaterialLibrary.h"
#include "model/Params.h"
#include "model/ViewLimits.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A number in a note, with the decimal mark the notes are read with.
QString Number(double value, const QString& decimalPoint)
{
    QString text = QString::number(value, 'g', 12);
    text.replace(u'.', decimalPoint);
    return text;
}

QString SectionName(InputSection section)
{
    return section == InputSection::Project ? QStringLiteral("project") : QStringLiteral("scene");
}

const ControlValues& SectionOf(const ProjectData& data, InputSection section)
{
    return section == InputSection::Project ? data.project : data.scene;
}

bool IsNull(const ControlValue& value)
{
    const OtherJsonValue* other = std::get_if<OtherJsonValue>(&value);
    return other && other->null;
}

// What the file must hold for an input, as the refusal says it; empty when value fits.
QString Mismatch(const InputEntry& entry, const ControlValue& value)
{
    const double* number = std::get_if<double>(&value);
    if (entry.noneAtMinimum && IsNull(value)) return {};
    if (*entry.itemNames) {
        const QString* name = std::get_if<QString>(&value);
        return name && ChoiceItemByName(entry, name->toStdString())
            ? QString()
            : QCoreApplication::translate("ProjectLoad", "одним из слов: %1")
                  .arg(QString::fromLatin1(entry.itemNames).split(' ').join(QStringLiteral(", ")));
    }
    switch (entry.kind) {
    case InputKind::Check:
        return std::holds_alternative<bool>(value) ? QString()
                                                   : QCoreApplication::translate("ProjectLoad", "true или false");
    case InputKind::Number:
        return number ? QString() : QCoreApplication::translate("ProjectLoad", "числом");
    case InputKind::Material:
    case InputKind::PipeSizeName:
        return std::holds_alternative<QString>(value)
            ? QString()
            : QCoreApplication::translate("ProjectLoad", "названием в кавычках");
    case InputKind::Choice:
    case InputKind::ColourIndex:
    case InputKind::Brightness:
    case InputKind::Opacity:
        return number && *number == std::floor(*number) ? QString()
                                                        : QCoreApplication::translate("ProjectLoad", "целым числом");
    }
    return {};
}

void SetBounded(const InputEntry& entry, double value, ProjectInputs& inputs, QStringList& notes, const QString& name,
                const QString& point)
{
    const double bounded = Bounded(entry, value);
    if (std::clamp(value, entry.minimum, entry.maximum) != value) {
        notes << QCoreApplication::translate("ProjectLoad", "«%1»: %2 вне пределов от %3 до %4, взято %5")
                     .arg(name, Number(value, point), Number(entry.minimum, point), Number(entry.maximum, point),
                          Number(bounded, point));
    } else if (bounded != value) {
        notes << QCoreApplication::translate("ProjectLoad", "«%1»: %2 округлено до %3 (знаков после запятой: %4)")
                     .arg(name, Number(value, point), Number(bounded, point))
                     .arg(entry.decimals);
    }
    inputs.SetNumber(entry.id, bounded);
}

// The speeds a material choice stands beside, and their temperature coefficients.
struct MaterialSpeeds {
    Input material, longitudinal;
    std::optional<Input> shear;
    bool pipe;
    Input longitudinalPerKelvin;
    std::optional<Input> shearPerKelvin;
    // What the choice fills beside the speeds it stands on: the rod's shear speed, the
    // density, the attenuation.
    std::optional<Input> alsoShear;
    Input density, attenuation;
};
const MaterialSpeeds MaterialInputs[] = {
    {Input::PipeMaterial, Input::CLPipe, Input::CTPipe, true, Input::CLPipePerKelvin, Input::CTPipePerKelvin,
     std::nullopt, Input::PipeDensity, Input::PipeAttenuation},
    {Input::WMaterial, Input::CLWSpeed, std::nullopt, false, Input::CLWSpeedPerKelvin, std::nullopt, Input::CTWSpeed,
     Input::WDensity, Input::WAttenuation},
};

// A file written before a material's coefficients, the rod's shear speed, the density or the
// attenuation were kept names its material but not them: they come from the library, as
// choosing the material would give them.
void FillMissingFigures(const ProjectData& data, const MaterialSpeeds& use, const SoundMaterial& m,
                        ProjectInputs& inputs)
{
    const auto missing = [&](Input input) { return !data.project.contains(QLatin1String(EntryOf(input).key)); };
    const auto fill = [&](Input input, double value) {
        if (missing(input)) inputs.SetNumber(input, Bounded(EntryOf(input), value));
    };
    fill(use.longitudinalPerKelvin, m.longitudinalPerKelvin.value_or(EntryOf(use.longitudinalPerKelvin).minimum));
    if (use.shearPerKelvin) fill(*use.shearPerKelvin, m.shearPerKelvin.value_or(EntryOf(*use.shearPerKelvin).minimum));
    if (use.alsoShear) fill(*use.alsoShear, m.shear);
    if (m.density > 0) fill(use.density, m.density);
    fill(use.attenuation, m.attenuation);
}

const SoundMaterial* FindMaterial(const std::vector<SoundMaterial>& materials, const MaterialSpeeds& use,
                                  const QString& name)
{
    if (name.trimmed().isEmpty()) return nullptr;
    for (const SoundMaterial& m : materials)
        if ((use.pipe ? m.pipe : m.waveguide) && SameMaterialName(m.name, name)) return &m;
    return nullptr;
}

// As the drop-down shows a saved choice: only with its own figures; the file's speeds stand.
void KeepMaterials(const ProjectData& data, const MaterialLibrary* library, ProjectInputs& inputs, QStringList& notes,
                   const std::function<QString(Input)>& nameOf)
{
    const std::vector<SoundMaterial> materials = library ? library->Materials() : std::vector<SoundMaterial>{};
    for (const MaterialSpeeds& use : MaterialInputs) {
        const char* key = EntryOf(use.material).key;
        const auto found = data.project.find(QLatin1String(key));
        const bool named = found != data.project.end();
        QString name = named ? std::get<QString>(*found) : QString::fromStdString(inputs.Text(use.material));
        if (CutOutsideText(name))
            notes << QCoreApplication::translate("ProjectLoad", "«%1»: название материала длиннее %2 знаков, обрезано")
                         .arg(nameOf(use.material))
                         .arg(MaxOutsideTextLength);
        const SoundMaterial* m = FindMaterial(materials, use, name);
        const bool sameSpeeds = m && m->longitudinal == inputs.Number(use.longitudinal) &&
            (!use.shear || m->shear == inputs.Number(*use.shear));
        inputs.SetText(use.material, sameSpeeds ? m->name.toStdString() : std::string());
        if (sameSpeeds) FillMissingFigures(data, use, *m, inputs);
        if (!named || name.trimmed().isEmpty()) continue;
        if (!m)
            notes << QCoreApplication::translate("ProjectLoad",
                                                 "«%1»: материала «%2» нет в библиотеке, скорости взяты из проекта")
                         .arg(nameOf(use.material), ShownOutsideText(name));
        else if (!sameSpeeds)
            notes << QCoreApplication::translate(
                         "ProjectLoad",
                         "«%1»: у материала «%2» в библиотеке другие скорости, скорости взяты из проекта")
                         .arg(nameOf(use.material), ShownOutsideText(name));
    }
}

}  // namespace

bool ChoosePipeMaterial(const MaterialLibrary& library, const QString& name, ProjectInputs& inputs)
{
    const MaterialSpeeds& use = MaterialInputs[0];
    const std::vector<SoundMaterial> materials = library.Materials();
    const SoundMaterial* m = FindMaterial(materials, use, name);
    if (!m) return false;
    const auto set = [&](Input input, double value) { inputs.SetNumber(input, Bounded(EntryOf(input), value)); };
    inputs.SetText(use.material, m->name.toStdString());
    set(use.longitudinal, m->longitudinal);
    set(*use.shear, m->shear);
    set(use.longitudinalPerKelvin, m->longitudinalPerKelvin.value_or(EntryOf(use.longitudinalPerKelvin).minimum));
    set(*use.shearPerKelvin, m->shearPerKelvin.value_or(EntryOf(*use.shearPerKelvin).minimum));
    if (m->density > 0) set(use.density, m->density);
    set(use.attenuation, m->attenuation);
    return true;
}

namespace {

// As the drop-downs show a saved size: only with its own diameter and wall; the file's stand.
void KeepPipeSize(const ProjectData& data, const PipeLibrary* pipes, ProjectInputs& inputs, QStringList& notes,
                  const std::function<QString(Input)>& nameOf)
{
    const auto found = data.project.find(QLatin1String(EntryOf(Input::PipeSize).key));
    const bool named = found != data.project.end();
    QString name = named ? std::get<QString>(*found) : QString::fromStdString(inputs.Text(Input::PipeSize));
    if (CutOutsideText(name))
        notes << QCoreApplication::translate("ProjectLoad", "«%1»: название типоразмера длиннее %2 знаков, обрезано")
                     .arg(nameOf(Input::PipeSize))
                     .arg(MaxOutsideTextLength);
    const PipeSize* size = pipes && !name.trimmed().isEmpty() ? pipes->Find(name) : nullptr;
    const bool same = size && InputsHoldSize(inputs, *size);
    inputs.SetText(Input::PipeSize, same ? size->name.toStdString() : std::string());
    if (!named || name.trimmed().isEmpty()) return;
    if (!size)
        notes << QCoreApplication::translate("ProjectLoad",
                                             "«%1»: типоразмера «%2» нет в таблицах труб, показан «Свой размер»")
                     .arg(nameOf(Input::PipeSize), ShownOutsideText(name));
    else if (!same)
        notes << QCoreApplication::translate("ProjectLoad",
                                             "«%1»: у типоразмера «%2» в таблице другие диаметр или стенка, размеры "
                                             "взяты из проекта, показан «Свой размер»")
                     .arg(nameOf(Input::PipeSize), ShownOutsideText(name));
}

struct ViewValue {
    const char* name;
    float Parameters::*value;
    float minimum, maximum;
};

std::vector<ViewValue> ViewValues(double endPipe)
{
    return {
        {"ViewScale", &Parameters::ViewScale, MinViewScale, MaxViewScale},
        {"RotX", &Parameters::RotX, -MaxAngle, MaxAngle},
        {"RotY", &Parameters::RotY, -MaxAngle, MaxAngle},
        {"RotZ", &Parameters::RotZ, -MaxAngle, MaxAngle},
        {"ShiftZ", &Parameters::ShiftZ, MinShiftZ, std::max(MinShiftZ, static_cast<float>(endPipe))},
    };
}

}  // namespace

bool InputsHoldSize(const ProjectInputs& inputs, const PipeSize& size)
{
    return inputs.Number(Input::DPipe) == Bounded(EntryOf(Input::DPipe), size.outer) &&
        inputs.Number(Input::HPipe) == Bounded(EntryOf(Input::HPipe), size.wall);
}

bool InputsFromProject(const ProjectData& data, const MaterialLibrary* library, const PipeLibrary* pipes,
                       ProjectInputs& inputs, QStringList& notes, QString& reason, const QString& decimalPoint)
{
    const std::function<QString(Input)> nameOf = InputCaption;
    for (const InputEntry& entry : ProjectInputEntries()) {
        const ControlValues& section = SectionOf(data, entry.section);
        const auto found = section.find(QLatin1String(entry.key));
        if (found == section.end()) continue;
        const QString expected = Mismatch(entry, *found);
        if (expected.isEmpty()) continue;
        reason = QCoreApplication::translate("ProjectLoad", "«%1» в разделе «%2» должно быть %3")
                     .arg(entry.key, SectionName(entry.section), expected);
        return false;
    }
    ProjectInputs read = inputs;
    QStringList changed;
    for (const InputEntry& entry : ProjectInputEntries()) {
        const ControlValues& section = SectionOf(data, entry.section);
        const auto found = section.find(QLatin1String(entry.key));
        if (found == section.end() || HoldsName(entry.kind)) continue;
        if (entry.kind == InputKind::Check)
            read.SetChecked(entry.id, std::get<bool>(*found));
        else if (IsNull(*found))
            read.SetNumber(entry.id, entry.minimum);
        else if (const QString* name = std::get_if<QString>(&*found))
            read.SetNumber(entry.id, *ChoiceItemByName(entry, name->toStdString()));
        else
            SetBounded(entry, std::get<double>(*found), read, changed, nameOf(entry.id), decimalPoint);
    }
    // After every value: the note sees the loaded diameter whatever the order of the keys. The
    // entered chord is kept; the calculation takes the diameter while the pipe is narrower.
    if (read.Number(Input::ChordLength) > LongestChord(read)) {
        changed << QCoreApplication::translate("ProjectLoad", "«%1»: %2 больше диаметра трубы, в расчёте %3")
                       .arg(nameOf(Input::ChordLength), Number(read.Number(Input::ChordLength), decimalPoint),
                            Number(LongestChord(read), decimalPoint));
    }
    KeepMaterials(data, library, read, changed, nameOf);
    KeepPipeSize(data, pipes, read, changed, nameOf);
    // The document is the file's whole: a file without it has none.
    ProjectDocument document;
    for (const DocumentField& field : DocumentFields) {
        QString text = data.document.value(QLatin1String(field.key));
        if (CutOutsideText(text))
            changed << QCoreApplication::translate("ProjectLoad", "«%1»: текст длиннее %2 знаков обрезан")
                           .arg(DocumentCaption(field.key))
                           .arg(MaxOutsideTextLength);
        document.*field.text = text.toStdString();
    }
    read.SetDocument(std::move(document));
    inputs = std::move(read);
    notes << changed;
    return true;
}

void InputsToProject(const ProjectInputs& inputs, ProjectData& data)
{
    // Only the fields that say something: a project with none saves as before.
    for (const DocumentField& field : DocumentFields)
        if (const std::string& text = inputs.Document().*field.text; !text.empty())
            data.document.insert(QLatin1String(field.key), QString::fromStdString(text));
    for (const InputEntry& entry : ProjectInputEntries()) {
        ControlValues& section = entry.section == InputSection::Project ? data.project : data.scene;
        const QString key = QLatin1String(entry.key);
        switch (entry.kind) {
        case InputKind::Check:
            section.insert(key, inputs.Checked(entry.id));
            break;
        case InputKind::Material:
        case InputKind::PipeSizeName:
            section.insert(key, QString::fromStdString(inputs.Text(entry.id)));
            break;
        case InputKind::Choice:
            if (*entry.itemNames) {
                section.insert(key, QString::fromStdString(ChoiceItemName(entry, inputs.Integer(entry.id))));
                break;
            }
            [[fallthrough]];
        default:
            if (entry.noneAtMinimum && inputs.Number(entry.id) <= entry.minimum) {
                section.insert(key, OtherJsonValue{});
                break;
            }
            section.insert(key, inputs.Number(entry.id));
            break;
        }
    }
}

QMap<QString, double> ViewOf(const Parameters& p)
{
    QMap<QString, double> view;
    for (const ViewValue& v : ViewValues(p.EndPipe)) view.insert(v.name, p.*v.value);
    return view;
}

void ApplyView(const QMap<QString, double>& view, const ProjectInputs& inputs, Parameters& p, QStringList& notes,
               const QString& decimalPoint)
{
    for (const ViewValue& v : ViewValues(inputs.Number(Input::EndPipe))) {
        const auto found = view.find(v.name);
        if (found == view.end()) continue;
        const double bounded = std::clamp(*found, double(v.minimum), double(v.maximum));
        if (bounded != *found)
            notes << QCoreApplication::translate("ProjectLoad", "«%1»: %2 вне пределов от %3 до %4, взято %5")
                         .arg(v.name, Number(*found, decimalPoint),
                              QString::number(v.minimum).replace(u'.', decimalPoint),
                              QString::number(v.maximum).replace(u'.', decimalPoint),
                              QString::number(bounded, 'g', 7).replace(u'.', decimalPoint));  // as the store keeps it
        p.*v.value = static_cast<float>(bounded);
    }
}
