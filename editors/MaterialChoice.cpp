#include "MaterialChoice.h"

#include "SpinEdit.h"

#include "materials/MaterialTexts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

QString MaterialChoice::CustomMaterial() { return tr("Свой материал"); }

MaterialChoice::MaterialChoice(Use use, const QString& prefix, QWidget* parent)
    : QWidget(parent), use_(use), combo_(new QComboBox(this)), button_(new QPushButton(tr("Материалы..."), this))
{
    combo_->setObjectName(prefix + QStringLiteral("MaterialComboBox"));
    button_->setObjectName(prefix + QStringLiteral("MaterialsBitBtn"));
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo_->setMinimumContentsLength(14);  // long names must not widen the editor
    combo_->addItem(CustomMaterial());
    button_->setToolTip(tr("Добавить, изменить или удалить свои материалы"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Материал"), this));
    layout->addWidget(combo_, 1);
    layout->addWidget(button_);

    connect(combo_, &QComboBox::activated, this, &MaterialChoice::Chosen);
    connect(button_, &QPushButton::clicked, this, &MaterialChoice::MaterialsRequested);
}

void MaterialChoice::Attach(SpinEdit* longitudinal, SpinEdit* shear)
{
    longitudinal_ = longitudinal;
    shear_ = shear;
    for (SpinEdit* spin : {longitudinal_, shear_})
        if (spin) connect(spin, &SpinEdit::valueChanged, this, &MaterialChoice::SpeedChanged);
}

void MaterialChoice::AttachCoefficients(SpinEdit* longitudinalPerKelvin, SpinEdit* shearPerKelvin)
{
    longitudinalPerKelvin_ = longitudinalPerKelvin;
    shearPerKelvin_ = shearPerKelvin;
}

void MaterialChoice::AttachFigures(SpinEdit* alsoShear, SpinEdit* density, SpinEdit* attenuation)
{
    alsoShear_ = alsoShear;
    density_ = density;
    attenuation_ = attenuation;
}

void MaterialChoice::SetMaterials(const std::vector<SoundMaterial>& materials)
{
    const QString chosen = MaterialName();
    // Offering other materials is no edit of the project.
    const QSignalBlocker quiet(combo_);
    materials_.clear();
    for (const SoundMaterial& m : materials)
        if (use_ == Use::Pipe ? m.pipe : m.waveguide) materials_.push_back(m);

    combo_->clear();
    combo_->addItem(CustomMaterial());
    for (const SoundMaterial& m : materials_) {
        const QString speeds =
            use_ == Use::Pipe ? tr("%1 / %2 м/с").arg(m.longitudinal).arg(m.shear) : tr("%1 м/с").arg(m.longitudinal);
        combo_->addItem(MaterialText(m.name));
        const QString perKelvin = use_ == Use::Pipe
            ? tr("Продольная: %1; поперечная: %2")
                  .arg(PerKelvinText(m, m.longitudinalPerKelvin), PerKelvinText(m, m.shearPerKelvin))
            : PerKelvinText(m, m.longitudinalPerKelvin);
        combo_->setItemData(combo_->count() - 1,
                            speeds + '\n' + MaterialText(m.source) + '\n' + perKelvin + '\n' +
                                MaterialText(m.coefficientSource),
                            Qt::ToolTipRole);
    }
    // The list shows whole names even where the drop-down itself is narrow.
    combo_->view()->setMinimumWidth(combo_->view()->sizeHintForColumn(0) + 24);
    const int index = IndexOf(chosen);
    Show(index > 0 && SpeedsMatch(materials_[index - 1]) ? index : 0);
}

QString MaterialChoice::MaterialName() const
{
    const int index = combo_->currentIndex();
    return index > 0 ? materials_[index - 1].name : QString();
}

bool MaterialChoice::ChooseMaterial(const QString& name)
{
    const int index = IndexOf(name);
    Chosen(std::max(index, 0));
    return index > 0;
}

bool MaterialChoice::ShowMaterial(const QString& name)
{
    const int index = IndexOf(name);
    Show(index > 0 && SpeedsMatch(materials_[index - 1]) ? index : 0);
    return index >= 0;
}

void MaterialChoice::Chosen(int index)
{
    Show(index);
    if (index <= 0) return;
    // The spin edits report the change as typing does, so the project follows.
    const SoundMaterial& m = materials_[index - 1];
    setting_ = true;
    longitudinal_->setValue(m.longitudinal);
    if (shear_) shear_->setValue(m.shear);
    const auto setCoefficient = [](SpinEdit* spin, std::optional<double> perKelvin) {
        if (spin) spin->setValue(perKelvin.value_or(spin->minimum()));
    };
    setCoefficient(longitudinalPerKelvin_, m.longitudinalPerKelvin);
    setCoefficient(shearPerKelvin_, m.shearPerKelvin);
    if (alsoShear_) alsoShear_->setValue(m.shear);
    if (density_ && m.density > 0) density_->setValue(m.density);
    if (attenuation_) attenuation_->setValue(m.attenuation);
    setting_ = false;
}

void MaterialChoice::SpeedChanged()
{
    const int index = combo_->currentIndex();
    if (!setting_ && index > 0 && !SpeedsMatch(materials_[index - 1])) Show(0);
}

bool MaterialChoice::SpeedsMatch(const SoundMaterial& m) const
{
    return longitudinal_->value() == m.longitudinal && (!shear_ || shear_->value() == m.shear);
}

int MaterialChoice::IndexOf(const QString& name) const
{
    if (name.trimmed().isEmpty()) return 0;
    for (size_t i = 0; i < materials_.size(); ++i)
        if (SameMaterialName(materials_[i].name, name)) return static_cast<int>(i) + 1;
    return -1;
}

void MaterialChoice::Show(int index)
{
    combo_->setCurrentIndex(index);
    combo_->setToolTip(combo_->itemData(index, Qt::ToolTipRole).toString());
}
