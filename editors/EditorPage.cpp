#include "EditorPage.h"

#include "ColorGrid.h"
#include "FileNameLabel.h"
#include "RadioGroup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

constexpr int CaptionColumn = 0;
constexpr int FirstSpinColumn = 1;
constexpr int ColumnCount = 4;  // caption, spin, spin or unit, unit

QLabel* BoldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QSlider* TrackBar(int minimum, int maximum, int position, QSlider::TickPosition ticks, int tickInterval, QWidget* parent)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(minimum, maximum);
    slider->setSingleStep(1);
    slider->setPageStep(2);
    slider->setTickPosition(ticks);
    slider->setTickInterval(tickInterval);
    slider->setValue(position);
    return slider;
}

class RowBuilder {
public:
    RowBuilder(QWidget* page, const ChangeHandler& onChange)
        : page_(page), grid_(new QGridLayout(page)), onChange_(onChange)
    {
        grid_->setVerticalSpacing(4);
        grid_->setColumnStretch(CaptionColumn, 1);
    }

    void Finish() { grid_->setRowStretch(row_, 1); }

    void operator()(const rows::Check& r)
    {
        auto* box = new QCheckBox(r.caption, page_);
        box->setObjectName(r.name);
        QFont bold = box->font();
        bold.setBold(true);
        box->setFont(bold);
        box->setChecked(r.checked);
        QObject::connect(box, &QCheckBox::toggled, page_, [onChange = onChange_, box] { onChange(box); });
        *r.control = box;
        grid_->addWidget(box, row_++, 0, 1, ColumnCount);
    }

    void operator()(const rows::Spin& r)
    {
        grid_->addWidget(new QLabel(r.caption.join('\n'), page_), row_, CaptionColumn);
        *r.control = AddSpin(r.name, r.limits, r.value, FirstSpinColumn);
        grid_->addWidget(new QLabel(r.unit, page_), row_++, FirstSpinColumn + 1);
    }

    void operator()(const rows::SpinPair& r)
    {
        grid_->addWidget(new QLabel(r.caption, page_), row_, CaptionColumn);
        *r.first = AddSpin(r.firstName, r.limits, r.firstValue, FirstSpinColumn);
        *r.second = AddSpin(r.secondName, r.limits, r.secondValue, FirstSpinColumn + 1);
        grid_->addWidget(new QLabel(r.unit, page_), row_++, FirstSpinColumn + 2);
    }

    void operator()(const rows::ColumnHeads& r)
    {
        for (int i = 0; i < r.heads.size(); ++i)
            grid_->addWidget(new QLabel(r.heads[i], page_), row_, FirstSpinColumn + i, Qt::AlignCenter);
        ++row_;
    }

    void operator()(const rows::Heading& r)
    {
        auto* label = BoldLabel(r.text, page_);
        grid_->addWidget(label, row_++, 0, 1, ColumnCount);
    }

    void operator()(const rows::Colour& r)
    {
        auto* grid = new ColorGrid(r.colorIndex, page_);
        grid->setObjectName(r.gridName);
        QObject::connect(grid, &ColorGrid::ForegroundIndexChanged, page_, [onChange = onChange_, grid] { onChange(grid); });
        *r.grid = grid;
        auto* brightness = TrackBar(1, 16, r.position, QSlider::TicksAbove, 1, page_);
        brightness->setObjectName(r.brightnessName);
        Wire(brightness);
        *r.brightness = brightness;
        auto* line = new QHBoxLayout;
        line->setSpacing(12);
        line->addWidget(grid);
        line->addWidget(brightness, 1, Qt::AlignVCenter);
        grid_->addLayout(line, row_++, 0, 1, ColumnCount);
    }

    void operator()(const rows::Opacity& r)
    {
        auto* slider = TrackBar(1, 64, r.position, QSlider::TicksBelow, 4, page_);
        slider->setObjectName(r.name);
        Wire(slider);
        *r.control = slider;
        grid_->addWidget(new QLabel(r.label, page_), row_, CaptionColumn);
        grid_->addWidget(slider, row_++, FirstSpinColumn, 1, ColumnCount - FirstSpinColumn);
    }

    void operator()(const rows::Radio& r)
    {
        auto* group = new RadioGroup(r.caption, r.items, r.itemIndex, page_);
        group->setObjectName(r.name);
        QObject::connect(group, &RadioGroup::ItemIndexChanged, page_, [onChange = onChange_, group] { onChange(group); });
        *r.control = group;
        grid_->addWidget(group, row_++, 0, 1, ColumnCount);
    }

    void operator()(const rows::TextureButton& r)
    {
        auto* button = new QPushButton(QStringLiteral("Загрузить текстуру"), page_);
        button->setObjectName(r.buttonName);
        *r.button = button;
        auto* line = new QHBoxLayout;
        line->addWidget(button);
        line->addSpacing(8);
        line->addWidget(new QLabel(QStringLiteral("Имя файла"), page_));
        line->addStretch(1);
        grid_->addLayout(line, row_++, 0, 1, ColumnCount);
        auto* fileName = new FileNameLabel(r.defaultFile, page_);
        fileName->setObjectName(r.fileNameName);
        *r.fileName = fileName;
        grid_->addWidget(fileName, row_++, 0, 1, ColumnCount);
    }

    void operator()(const rows::ValueLabel& r)
    {
        grid_->addWidget(new QLabel(r.caption, page_), row_, CaptionColumn);
        auto* value = BoldLabel(r.text, page_);
        value->setObjectName(r.name);
        value->setAlignment(Qt::AlignCenter);
        *r.control = value;
        grid_->addWidget(value, row_++, FirstSpinColumn);
    }

    void operator()(const rows::Button& r)
    {
        auto* button = new QPushButton(r.caption, page_);
        button->setObjectName(r.name);
        button->setMinimumHeight(button->sizeHint().height() * 3 / 2);
        if (r.runsUpdate) QObject::connect(button, &QPushButton::clicked, page_, [onChange = onChange_, button] { onChange(button); });
        *r.control = button;
        grid_->addWidget(button, row_++, 0, 1, ColumnCount);
    }

    void operator()(const rows::Widget& r)
    {
        r.widget->setParent(page_);
        grid_->addWidget(r.widget, row_++, 0, 1, ColumnCount);
    }

private:
    SpinEdit* AddSpin(const char* name, const SpinLimits& limits, double value, int column)
    {
        auto* spin = new SpinEdit(limits, value, page_);
        spin->setObjectName(name);
        QObject::connect(spin, &SpinEdit::valueChanged, page_, [onChange = onChange_, spin] { onChange(spin); });
        grid_->addWidget(spin, row_, column);
        return spin;
    }

    void Wire(QSlider* slider)
    {
        QObject::connect(slider, &QSlider::valueChanged, page_, [onChange = onChange_, slider] { onChange(slider); });
    }

    QWidget* page_;
    QGridLayout* grid_;
    ChangeHandler onChange_;
    int row_ = 0;
};

} // namespace

void BuildPage(QWidget* page, std::initializer_list<PageRow> rows, const ChangeHandler& onChange)
{
    RowBuilder builder(page, onChange);
    for (const PageRow& row : rows) std::visit(builder, row);
    builder.Finish();
}
