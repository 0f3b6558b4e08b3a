#include "MaterialsDialog.h"

#include "materials/MaterialTexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

enum Column {
    NameColumn,
    LongitudinalColumn,
    ShearColumn,
    LongitudinalPerKelvinColumn,
    ShearPerKelvinColumn,
    UseColumn,
    OriginColumn,
    DensityColumn,
    SourceColumn,
    ColumnCount
};

// A spin whose lowest value, one step below `minimum`, stands for "not given".
QDoubleSpinBox* OptionalSpin(QWidget* parent, double minimum, double maximum, int decimals, const QString& suffix,
                             const QString& none)
{
    auto* spin = new QDoubleSpinBox(parent);
    spin->setDecimals(decimals);
    const double step = std::pow(10.0, -decimals);
    spin->setRange(minimum - step, maximum);
    spin->setSingleStep(decimals > 1 ? 0.01 : 1);
    spin->setSuffix(suffix);
    spin->setSpecialValueText(none);
    return spin;
}

std::optional<double> Given(const QDoubleSpinBox* spin)
{
    return spin->value() > spin->minimum() ? std::optional<double>(spin->value()) : std::nullopt;
}

void ShowGiven(QDoubleSpinBox* spin, std::optional<double> value) { spin->setValue(value.value_or(spin->minimum())); }

QString PerKelvinCell(std::optional<double> perKelvin)
{
    return perKelvin ? QLocale().toString(*perKelvin, 'g', 4) : MaterialsDialog::tr("нет данных");
}

QString UseText(const SoundMaterial& m)
{
    QStringList uses;
    if (m.pipe) uses << MaterialsDialog::tr("труба");
    if (m.waveguide) uses << MaterialsDialog::tr("волновод");
    return uses.join(QStringLiteral(", "));
}

QString OriginText(MaterialOrigin origin)
{
    switch (origin) {
    case MaterialOrigin::Shipped:
        return MaterialsDialog::tr("встроенный");
    case MaterialOrigin::Changed:
        return MaterialsDialog::tr("изменён");
    case MaterialOrigin::User:
        return MaterialsDialog::tr("свой");
    }
    return {};
}

QSpinBox* SpeedSpin(QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    spin->setRange(static_cast<int>(MinMaterialSpeed), static_cast<int>(MaxMaterialSpeed));
    spin->setSuffix(MaterialsDialog::tr(" м/с"));
    spin->setGroupSeparatorShown(true);
    return spin;
}

std::vector<SoundMaterial>::iterator FindByName(std::vector<SoundMaterial>& list, const QString& name)
{
    return std::find_if(list.begin(), list.end(),
                        [&](const SoundMaterial& m) { return SameMaterialName(m.name, name); });
}

}  // namespace

MaterialsDialog::MaterialsDialog(MaterialLibrary& library, QWidget* parent) : QDialog(parent), library_(library)
{
    setWindowTitle(tr("Материалы"));
    Messages = std::make_shared<MessageBoxes>(this, MessageBoxes::Timing::Now, windowTitle());
    library_.Load(library_.ShippedPath(), library_.UserPath());

    MaterialsTable = new QTableWidget(0, ColumnCount, this);
    MaterialsTable->setObjectName("MaterialsTable");
    MaterialsTable->setHorizontalHeaderLabels({tr("Название"), tr("Продольная, м/с"), tr("Поперечная, м/с"),
                                               tr("Продольная, м/с/К"), tr("Поперечная, м/с/К"), tr("Для"),
                                               tr("Откуда"), tr("Плотность, кг/м³"), tr("Источник")});
    MaterialsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    MaterialsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    MaterialsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MaterialsTable->verticalHeader()->hide();
    MaterialsTable->horizontalHeader()->setStretchLastSection(true);
    MaterialsTable->setMinimumSize(760, 320);
    connect(MaterialsTable, &QTableWidget::itemSelectionChanged, this, &MaterialsDialog::RowChosen);

    NameEdit = new QLineEdit(this);
    NameEdit->setObjectName("NameEdit");
    LongitudinalSpin = SpeedSpin(this);
    LongitudinalSpin->setObjectName("LongitudinalSpin");
    ShearSpin = SpeedSpin(this);
    ShearSpin->setObjectName("ShearSpin");
    PipeCheckBox = new QCheckBox(tr("для трубы"), this);
    PipeCheckBox->setObjectName("PipeCheckBox");
    WaveguideCheckBox = new QCheckBox(tr("для волновода"), this);
    WaveguideCheckBox->setObjectName("WaveguideCheckBox");
    SourceEdit = new QLineEdit(this);
    SourceEdit->setObjectName("SourceEdit");
    const QString noData = tr("нет данных");
    LongitudinalPerKelvinSpin = OptionalSpin(this, -MaxSpeedPerKelvin, MaxSpeedPerKelvin, 3, tr(" м/с/К"), noData);
    LongitudinalPerKelvinSpin->setObjectName("LongitudinalPerKelvinSpin");
    ShearPerKelvinSpin = OptionalSpin(this, -MaxSpeedPerKelvin, MaxSpeedPerKelvin, 3, tr(" м/с/К"), noData);
    ShearPerKelvinSpin->setObjectName("ShearPerKelvinSpin");
    CoefficientReferenceSpin = new QDoubleSpinBox(this);
    CoefficientReferenceSpin->setObjectName("CoefficientReferenceSpin");
    CoefficientReferenceSpin->setRange(MinCoefficientTemperature, MaxCoefficientTemperature);
    CoefficientReferenceSpin->setDecimals(1);
    CoefficientReferenceSpin->setSuffix(tr(" °C"));
    CoefficientMinSpin =
        OptionalSpin(this, MinCoefficientTemperature, MaxCoefficientTemperature, 0, tr(" °C"), tr("не задан"));
    CoefficientMinSpin->setObjectName("CoefficientMinSpin");
    CoefficientMaxSpin = new QDoubleSpinBox(this);
    CoefficientMaxSpin->setObjectName("CoefficientMaxSpin");
    CoefficientMaxSpin->setRange(MinCoefficientTemperature, MaxCoefficientTemperature);
    CoefficientMaxSpin->setDecimals(0);
    CoefficientMaxSpin->setSuffix(tr(" °C"));
    connect(CoefficientMinSpin, &QDoubleSpinBox::valueChanged, this,
            [this] { CoefficientMaxSpin->setEnabled(Given(CoefficientMinSpin).has_value()); });
    CoefficientSourceEdit = new QLineEdit(this);
    CoefficientSourceEdit->setObjectName("CoefficientSourceEdit");
    auto* coefficients = new QHBoxLayout;
    coefficients->addWidget(new QLabel(tr("продольной"), this));
    coefficients->addWidget(LongitudinalPerKelvinSpin);
    coefficients->addWidget(new QLabel(tr("поперечной"), this));
    coefficients->addWidget(ShearPerKelvinSpin);
    coefficients->addWidget(new QLabel(tr("при"), this));
    coefficients->addWidget(CoefficientReferenceSpin);
    coefficients->addStretch(1);
    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(tr("от"), this));
    range->addWidget(CoefficientMinSpin);
    range->addWidget(new QLabel(tr("до"), this));
    range->addWidget(CoefficientMaxSpin);
    range->addStretch(1);
    DensitySpin = new QSpinBox(this);
    DensitySpin->setObjectName("DensitySpin");
    DensitySpin->setRange(0, static_cast<int>(MaxMaterialDensity));
    DensitySpin->setSingleStep(10);
    DensitySpin->setSuffix(tr(" кг/м³"));
    DensitySpin->setSpecialValueText(tr("не задана"));
    AttenuationSpin = new QDoubleSpinBox(this);
    AttenuationSpin->setObjectName("AttenuationSpin");
    AttenuationSpin->setRange(0, MaxMaterialAttenuation);
    AttenuationSpin->setDecimals(3);
    AttenuationSpin->setSingleStep(0.01);
    AttenuationSpin->setSuffix(tr(" дБ/мм"));
    AttenuationSpin->setSpecialValueText(tr("не задано"));
    AcousticsSourceEdit = new QLineEdit(this);
    AcousticsSourceEdit->setObjectName("AcousticsSourceEdit");
    auto* uses = new QHBoxLayout;
    uses->addWidget(PipeCheckBox);
    uses->addWidget(WaveguideCheckBox);
    uses->addStretch(1);
    auto* form = new QFormLayout;
    form->addRow(tr("Название"), NameEdit);
    form->addRow(tr("Скорость продольных волн"), LongitudinalSpin);
    form->addRow(tr("Скорость поперечных волн"), ShearSpin);
    form->addRow(tr("Назначение"), uses);
    form->addRow(tr("Источник данных"), SourceEdit);
    form->addRow(tr("Изменение скорости с температурой"), coefficients);
    form->addRow(tr("Коэффициенты верны"), range);
    form->addRow(tr("Источник коэффициентов"), CoefficientSourceEdit);
    form->addRow(tr("Плотность"), DensitySpin);
    form->addRow(tr("Затухание на 1 МГц"), AttenuationSpin);
    form->addRow(tr("Источник плотности и затухания"), AcousticsSourceEdit);

    AddButton = new QPushButton(tr("Добавить"), this);
    ChangeButton = new QPushButton(tr("Изменить"), this);
    DeleteButton = new QPushButton(tr("Удалить"), this);
    connect(AddButton, &QPushButton::clicked, this, &MaterialsDialog::AddButtonClick);
    connect(ChangeButton, &QPushButton::clicked, this, &MaterialsDialog::ChangeButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &MaterialsDialog::DeleteButtonClick);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close->button(QDialogButtonBox::Close)->setText(tr("Закрыть"));
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddButton);
    buttons->addWidget(ChangeButton);
    buttons->addWidget(DeleteButton);
    buttons->addStretch(1);
    buttons->addWidget(close);

    FileLabel = new QLabel(this);
    FileLabel->setObjectName("FileLabel");
    FileLabel->setWordWrap(true);
    FileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const bool readable = library_.UserError().isEmpty();
    FileLabel->setText(readable
                           ? tr("Свои материалы хранятся в файле %1").arg(QDir::toNativeSeparators(library_.UserPath()))
                           : library_.Problems());
    if (!readable) FileLabel->setStyleSheet(QStringLiteral("color: #b00000"));
    // The user's file is theirs to mend: nothing is written over a file that could not be read.
    for (QPushButton* button : {AddButton, ChangeButton, DeleteButton}) button->setEnabled(readable);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MaterialsTable, 1);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(FileLabel);

    LongitudinalSpin->setValue(5900);
    ShearSpin->setValue(3200);
    PipeCheckBox->setChecked(true);
    ShowGiven(LongitudinalPerKelvinSpin, std::nullopt);
    ShowGiven(ShearPerKelvinSpin, std::nullopt);
    CoefficientReferenceSpin->setValue(SoundMaterial{}.coefficientReference);
    ShowGiven(CoefficientMinSpin, std::nullopt);
    CoefficientMaxSpin->setEnabled(false);
    Fill(QString());
}

SoundMaterial MaterialsDialog::Edited() const
{
    // A shipped name or source left as shown is the library's own, whatever the language.
    const LibraryEntry* selected = Selected();
    const auto asStored = [](const QString& typed, const QString& stored) {
        return typed == MaterialText(stored) ? stored : typed;
    };
    QString name = NameEdit->text().trimmed();
    QString source = SourceEdit->text().trimmed();
    QString acousticsSource = AcousticsSourceEdit->text().trimmed();
    QString coefficientSource = CoefficientSourceEdit->text().trimmed();
    if (selected) {
        name = asStored(name, selected->material.name);
        source = asStored(source, selected->material.source);
        acousticsSource = asStored(acousticsSource, selected->material.acousticsSource);
        coefficientSource = asStored(coefficientSource, selected->material.coefficientSource);
    }
    SoundMaterial m;
    m.name = name;
    m.longitudinal = LongitudinalSpin->value();
    m.shear = ShearSpin->value();
    m.density = DensitySpin->value();
    m.attenuation = AttenuationSpin->value();
    m.acousticsSource = acousticsSource;
    m.pipe = PipeCheckBox->isChecked();
    m.waveguide = WaveguideCheckBox->isChecked();
    m.source = source;
    m.longitudinalPerKelvin = Given(LongitudinalPerKelvinSpin);
    m.shearPerKelvin = Given(ShearPerKelvinSpin);
    m.coefficientReference = CoefficientReferenceSpin->value();
    if (const std::optional<double> from = Given(CoefficientMinSpin)) {
        m.coefficientMin = from;
        m.coefficientMax = CoefficientMaxSpin->value();
    }
    m.coefficientSource = coefficientSource;
    return m;
}

const LibraryEntry* MaterialsDialog::Selected() const
{
    const int row = MaterialsTable->currentRow();
    return row >= 0 && row < static_cast<int>(entries_.size()) ? &entries_[row] : nullptr;
}

bool MaterialsDialog::NameIsFree(const QString& name, const LibraryEntry* except) const
{
    return std::none_of(entries_.begin(), entries_.end(),
                        [&](const LibraryEntry& e) { return &e != except && SameMaterialName(e.material.name, name); });
}

void MaterialsDialog::AddButtonClick()
{
    const SoundMaterial added = Edited();
    if (QString problem = MaterialProblem(added); !problem.isEmpty()) return Refuse(problem);
    if (!NameIsFree(added.name, nullptr)) return Refuse(tr("материал «%1» уже есть").arg(added.name));
    std::vector<SoundMaterial> user = library_.User();
    user.push_back(added);
    Save(user, added.name);
}

void MaterialsDialog::ChangeButtonClick()
{
    const LibraryEntry* selected = Selected();
    if (!selected) return Refuse(tr("выберите материал в списке"));
    const SoundMaterial changed = Edited();
    if (QString problem = MaterialProblem(changed); !problem.isEmpty()) return Refuse(problem);
    if (selected->origin != MaterialOrigin::User && !SameMaterialName(changed.name, selected->material.name))
        return Refuse(tr("встроенный материал нельзя переименовать; чтобы завести новый, нажмите «Добавить»"));
    if (!NameIsFree(changed.name, selected)) return Refuse(tr("материал «%1» уже есть").arg(changed.name));
    std::vector<SoundMaterial> user = library_.User();
    const auto own = FindByName(user, selected->material.name);
    if (own != user.end()) {
        *own = changed;
    } else {
        user.push_back(changed);
    }
    Save(user, changed.name);
}

void MaterialsDialog::DeleteButtonClick()
{
    const LibraryEntry* selected = Selected();
    if (!selected) return Refuse(tr("выберите материал в списке"));
    if (selected->origin == MaterialOrigin::Shipped) return Refuse(tr("встроенный материал удалить нельзя"));
    std::vector<SoundMaterial> user = library_.User();
    const QString name = selected->material.name;
    user.erase(FindByName(user, name));
    Save(user, selected->origin == MaterialOrigin::Changed ? name : QString());
}

void MaterialsDialog::Save(std::vector<SoundMaterial> user, const QString& select)
{
    const QString error = library_.SaveUser(user);
    if (!error.isEmpty()) return Messages->Error(error);
    Fill(select);
}

void MaterialsDialog::Refuse(const QString& why)
{
    QString text = tr("Материал не сохранён: ") + why;
    if (!text.endsWith('.')) text += '.';
    Messages->Error(text);
}

void MaterialsDialog::Fill(const QString& select)
{
    entries_ = library_.Entries();
    MaterialsTable->clearSelection();
    MaterialsTable->setRowCount(static_cast<int>(entries_.size()));
    int selectRow = -1;
    for (int row = 0; row < static_cast<int>(entries_.size()); ++row) {
        const LibraryEntry& e = entries_[row];
        const SoundMaterial& m = e.material;
        const QString cells[ColumnCount] = {MaterialText(m.name),
                                            QString::number(m.longitudinal),
                                            QString::number(m.shear),
                                            PerKelvinCell(m.longitudinalPerKelvin),
                                            PerKelvinCell(m.shearPerKelvin),
                                            UseText(m),
                                            OriginText(e.origin),
                                            e.material.density > 0 ? QString::number(e.material.density) : tr("—"),
                                            MaterialText(e.material.source)};
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setToolTip(cells[column]);
            MaterialsTable->setItem(row, column, item);
        }
        // A coefficient's cell tells the temperatures it holds for and where it comes from.
        const QString coefficientSource = MaterialText(m.coefficientSource);
        MaterialsTable->item(row, LongitudinalPerKelvinColumn)
            ->setToolTip(PerKelvinText(m, m.longitudinalPerKelvin) + '\n' + coefficientSource);
        MaterialsTable->item(row, ShearPerKelvinColumn)
            ->setToolTip(PerKelvinText(m, m.shearPerKelvin) + '\n' + coefficientSource);
        if (!select.isEmpty() && SameMaterialName(e.material.name, select)) selectRow = row;
    }
    MaterialsTable->resizeColumnsToContents();
    MaterialsTable->setColumnWidth(NameColumn, std::min(MaterialsTable->columnWidth(NameColumn), 260));
    if (selectRow >= 0)
        MaterialsTable->selectRow(selectRow);
    else
        MaterialsTable->setCurrentCell(-1, -1);
}

void MaterialsDialog::RowChosen()
{
    const LibraryEntry* selected = Selected();
    if (!selected || MaterialsTable->selectedItems().isEmpty()) return;
    const SoundMaterial& m = selected->material;
    NameEdit->setText(MaterialText(m.name));
    LongitudinalSpin->setValue(static_cast<int>(m.longitudinal));
    ShearSpin->setValue(static_cast<int>(m.shear));
    PipeCheckBox->setChecked(m.pipe);
    WaveguideCheckBox->setChecked(m.waveguide);
    SourceEdit->setText(MaterialText(m.source));
    ShowGiven(LongitudinalPerKelvinSpin, m.longitudinalPerKelvin);
    ShowGiven(ShearPerKelvinSpin, m.shearPerKelvin);
    CoefficientReferenceSpin->setValue(m.coefficientReference);
    ShowGiven(CoefficientMinSpin, m.coefficientMin);
    if (m.coefficientMax) CoefficientMaxSpin->setValue(*m.coefficientMax);
    CoefficientSourceEdit->setText(MaterialText(m.coefficientSource));
    DensitySpin->setValue(static_cast<int>(m.density));
    AttenuationSpin->setValue(m.attenuation);
    AcousticsSourceEdit->setText(MaterialText(m.acousticsSource));
    DeleteButton->setEnabled(library_.UserError().isEmpty() && selected->origin != MaterialOrigin::Shipped);
}
