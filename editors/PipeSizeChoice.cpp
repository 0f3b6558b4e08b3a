#include "PipeSizeChoice.h"

#include "SpinEdit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>

#include <cmath>
#include <limits>

namespace {

// A number as the interface writes it: "168,3", "7,11" in Russian.
QString Millimetres(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // As few decimals as the figure has, up to hundredths: 160, 168,3, 7,11.
    int decimals = 0;
    while (decimals < 2 &&
           std::abs(value * std::pow(10.0, decimals) - std::round(value * std::pow(10.0, decimals))) > 1e-6)
        ++decimals;
    return locale.toString(value, 'f', decimals);
}

QString Shown(const QString& text) { return PipeSizeChoice::ShownText(text); }

QString MaterialText(PipeMaterial material)
{
    switch (material) {
    case PipeMaterial::Steel:
        return PipeSizeChoice::tr("сталь");
    case PipeMaterial::Stainless:
        return PipeSizeChoice::tr("нержавеющая сталь");
    case PipeMaterial::PE:
        return PipeSizeChoice::tr("полиэтилен (PE)");
    case PipeMaterial::PvcU:
        return PipeSizeChoice::tr("непластифицированный ПВХ (PVC-U)");
    case PipeMaterial::Other:
        break;
    }
    return PipeSizeChoice::tr("материал не указан");
}

}  // namespace

QString PipeSizeChoice::CustomSize() { return tr("Свой размер"); }

QString PipeSizeChoice::ShownText(const QString& text)
{
    QString shown = text;
    const QString point = QLocale().decimalPoint();
    // Only in words that start with a digit: "13.6", "168.3x7.1", but not "B36.10M".
    bool number = false;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (i == 0 || shown[i - 1].isSpace()) number = shown[i].isDigit();
        if (number && shown[i] == '.' && i > 0 && i + 1 < shown.size() && shown[i - 1].isDigit() &&
            shown[i + 1].isDigit())
            shown.replace(i, 1, point);
    }
    return shown;
}

PipeSizeChoice::PipeSizeChoice(QWidget* parent)
    : QWidget(parent), standard_(new QComboBox(this)), size_(new QComboBox(this)), series_(new QComboBox(this)),
      label_(new QLabel(this))
{
    setObjectName("PipeSizeChoice");
    standard_->setObjectName("PipeStandardComboBox");
    size_->setObjectName("PipeNominalSizeComboBox");
    series_->setObjectName("PipeSeriesComboBox");
    label_->setObjectName("PipeSizeLabel");
    label_->setWordWrap(true);
    for (QComboBox* box : {standard_, size_, series_}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(8);  // the lists show whole items; the page stays narrow
    }
    standard_->setToolTip(tr("Стандарт, по которому выбирается труба; «Свой размер» — диаметр и стенка "
                             "вводятся вручную"));
    size_->setToolTip(tr("Номинальный размер трубы по стандарту (NPS, DN или наружный диаметр) и её наружный "
                         "диаметр"));
    series_->setToolTip(tr("Ряд стенки: номер сортамента (Sch, STD, XS), SDR или толщина стенки; выбор сразу "
                           "задаёт диаметр и толщину стенки"));

    // Standard, size and series side by side, the size named under them: two rows of the page.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(standard_, 0, 0);
    layout->addWidget(size_, 0, 1);
    layout->addWidget(series_, 0, 2);
    layout->addWidget(label_, 1, 0, 1, 3);
    for (int column = 0; column < 3; ++column) layout->setColumnStretch(column, 1);

    connect(standard_, &QComboBox::activated, this, &PipeSizeChoice::StandardChosen);
    connect(size_, &QComboBox::activated, this, &PipeSizeChoice::SizeChosen);
    connect(series_, &QComboBox::activated, this, &PipeSizeChoice::SeriesChosen);
    Show(-1);
}

void PipeSizeChoice::Attach(SpinEdit* outer, SpinEdit* wall)
{
    outer_ = outer;
    wall_ = wall;
    for (SpinEdit* spin : {outer_, wall_}) connect(spin, &SpinEdit::valueChanged, this, &PipeSizeChoice::FieldChanged);
}

void PipeSizeChoice::SetLibrary(const PipeLibrary* library)
{
    const QString chosen = SizeName();
    library_ = library;
    current_ = -1;
    ShowSize(chosen);
}

QString PipeSizeChoice::SizeName() const { return current_ >= 0 ? library_->Sizes()[current_].name : QString(); }

bool PipeSizeChoice::ChooseSize(const QString& name)
{
    const PipeSize* size = library_ ? library_->Find(name) : nullptr;
    if (!size) return false;
    Take(static_cast<int>(size - library_->Sizes().data()));
    return true;
}

bool PipeSizeChoice::ShowSize(const QString& name)
{
    const PipeSize* size = library_ && !name.trimmed().isEmpty() ? library_->Find(name) : nullptr;
    Show(size && Holds(*size) ? static_cast<int>(size - library_->Sizes().data()) : -1);
    return size != nullptr;
}

void PipeSizeChoice::StandardChosen(int item)
{
    if (item <= 0) {
        const bool was = current_ >= 0;
        Show(-1);
        if (was) emit SizeChanged();
        return;
    }
    // The size nearest the diameter shown, then the wall nearest the one shown.
    const std::vector<int> ofStandard = SizesOf(standard_->itemText(item));
    if (ofStandard.empty()) return;
    const int nearest = Nearest(ofStandard, &PipeSize::outer, outer_->value());
    const std::vector<int> ofSize = SizesOf(standard_->itemText(item), &library_->Sizes()[nearest].size);
    Take(Nearest(ofSize, &PipeSize::wall, wall_->value()));
}

void PipeSizeChoice::SizeChosen(int item)
{
    if (current_ < 0 || item < 0) return;
    const PipeSize& now = library_->Sizes()[current_];
    const QString size = size_->itemData(item).toString();
    const std::vector<int> ofSize = SizesOf(now.standard, &size);
    if (ofSize.empty()) return;
    // The same series where the new size has it (Sch 40 stays Sch 40), else the nearest wall.
    for (int index : ofSize)
        if (library_->Sizes()[index].series == now.series) return Take(index);
    Take(Nearest(ofSize, &PipeSize::wall, wall_->value()));
}

void PipeSizeChoice::SeriesChosen(int item)
{
    if (item >= 0) Take(series_->itemData(item).toInt());
}

void PipeSizeChoice::Take(int index)
{
    const PipeSize& size = library_->Sizes()[index];
    // The spin edits report the change as typing does, so the project follows.
    setting_ = true;
    outer_->setValue(size.outer);
    wall_->setValue(size.wall);
    setting_ = false;
    const bool changed = index != current_;
    Show(index);
    if (changed) emit SizeChanged();
}

void PipeSizeChoice::Show(int index)
{
    const QSignalBlocker quietStandard(standard_), quietSize(size_), quietSeries(series_);
    current_ = index;
    standard_->clear();
    size_->clear();
    series_->clear();
    standard_->addItem(CustomSize());
    if (library_)
        for (const QString& standard : library_->Standards()) standard_->addItem(standard);
    const bool chosen = index >= 0;
    size_->setEnabled(chosen);
    series_->setEnabled(chosen);
    if (!chosen) {
        standard_->setCurrentIndex(0);
        label_->setText(tr("Диаметр и стенка введены вручную"));
        label_->setToolTip(QString());
        return;
    }
    const PipeSize& size = library_->Sizes()[index];
    standard_->setCurrentText(size.standard);
    QStringList sizes;
    for (int i : SizesOf(size.standard)) {
        const PipeSize& s = library_->Sizes()[i];
        if (sizes.contains(s.size)) continue;
        sizes << s.size;
        size_->addItem(tr("%1 — %2 мм").arg(Shown(s.size), Millimetres(s.outer)), s.size);
    }
    size_->setCurrentIndex(size_->findData(size.size));
    for (int i : SizesOf(size.standard, &size.size)) {
        const PipeSize& s = library_->Sizes()[i];
        // A series that is the wall itself (EN 10220) is shown once.
        bool isWall = false;
        const double seriesWall = s.series.toDouble(&isWall);
        series_->addItem(isWall && seriesWall == s.wall ? tr("%1 мм").arg(Millimetres(s.wall))
                                                        : tr("%1 — %2 мм").arg(Shown(s.series), Millimetres(s.wall)),
                         i);
    }
    series_->setCurrentIndex(series_->findData(index));
    for (QComboBox* box : {size_, series_}) box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + 24);
    label_->setText(
        tr("%1: %2 × %3 мм, %4")
            .arg(Shown(size.name), Millimetres(size.outer), Millimetres(size.wall), MaterialText(size.material)));
    const QString source = library_->SourceOf(size.standard);
    label_->setToolTip(source.isEmpty() ? tr("Размер из таблицы пользователя") : tr("Источник: %1").arg(source));
}

void PipeSizeChoice::FieldChanged()
{
    if (setting_ || current_ < 0 || Holds(library_->Sizes()[current_])) return;
    Show(-1);
    emit SizeChanged();
}

bool PipeSizeChoice::Holds(const PipeSize& size) const
{
    // As the spin edits keep the size's figures: rounded to their decimals.
    const auto kept = [](const SpinEdit* spin, double value) {
        const double scale = std::pow(10.0, spin->decimals());
        return std::round(value * scale) / scale;
    };
    return outer_->value() == kept(outer_, size.outer) && wall_->value() == kept(wall_, size.wall);
}

std::vector<int> PipeSizeChoice::SizesOf(const QString& standard, const QString* size) const
{
    std::vector<int> found;
    if (!library_) return found;
    const std::vector<PipeSize>& sizes = library_->Sizes();
    for (size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i].standard == standard && (!size || sizes[i].size == *size)) found.push_back(static_cast<int>(i));
    return found;
}

int PipeSizeChoice::Nearest(const std::vector<int>& indices, double PipeSize::*value, double target) const
{
    int best = indices.front();
    double distance = std::numeric_limits<double>::infinity();
    for (int index : indices) {
        const double d = std::abs(library_->Sizes()[index].*value - target);
        if (d < distance) {
            best = index;
            distance = d;
        }
    }
    return best;
}
