#include "EditorPage.h"

#include "ColorGrid.h"
#include "FileNameLabel.h"
#include "InputWidgets.h"
#include "RadioGroup.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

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

// What a number field holds: its name, its range and step in its unit.
QString RangeTip(const QString& name, const InputEntry& entry, const QString& unit)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto number = [&](double value) { return locale.toString(value, 'g', 12); };
    return QCoreApplication::translate("EditorPage", "%1: от %2 до %3 %4, шаг %5")
        .arg(name, number(entry.minimum), number(entry.maximum), unit, number(entry.step))
        .simplified();
}

QSlider* TrackBar(int minimum, int maximum, int position, QSlider::TickPosition ticks, int tickInterval,
                  QWidget* parent)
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

// The caption of the tab the page is on.
QString PageTitle(QWidget* page)
{
    for (QWidget* w = page; w && w->parentWidget(); w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget())) {
            const int index = tabs->indexOf(w);
            if (index >= 0) return tabs->tabText(index);
        }
    }
    return {};
}

class RowBuilder {
public:
    RowBuilder(QWidget* page, InputWidgets& inputs, const ChangeHandler& onChange)
        : page_(page), grid_(new QGridLayout(page)), inputs_(inputs), onChange_(onChange), title_(PageTitle(page))
    {
        grid_->setVerticalSpacing(4);
        grid_->setColumnStretch(CaptionColumn, 1);
    }

    void Finish() { grid_->setRowStretch(row_, 1); }

    void operator()(const rows::Check& r)
    {
        const InputEntry& entry = EntryOf(r.input);
        inputs_.Add(r.input, AddCheck(entry.key, r.caption, entry.start != 0), r.caption);
    }

    void operator()(const rows::Setting& r) { *r.control = AddCheck(r.name, r.caption, r.checked); }

    void operator()(const rows::Spin& r)
    {
        grid_->addWidget(new QLabel(r.caption.join('\n'), page_), row_, CaptionColumn);
        SpinEdit* spin = AddSpin(r.input, FirstSpinColumn, r.caption.join(' ').simplified(), r.unit);
        if (EntryOf(r.input).noneAtMinimum) spin->setSpecialValueText(r.noneText);
        grid_->addWidget(new QLabel(r.unit, page_), row_++, FirstSpinColumn + 1);
    }

    void operator()(const rows::SpinPair& r)
    {
        grid_->addWidget(new QLabel(r.caption, page_), row_, CaptionColumn);
        AddSpin(r.firstInput, FirstSpinColumn, (r.caption + ' ' + heads_.value(0)).simplified(), r.unit);
        AddSpin(r.secondInput, FirstSpinColumn + 1, (r.caption + ' ' + heads_.value(1)).simplified(), r.unit);
        grid_->addWidget(new QLabel(r.unit, page_), row_++, FirstSpinColumn + 2);
    }

    void operator()(const rows::ColumnHeads& r)
    {
        for (int i = 0; i < r.heads.size(); ++i)
            grid_->addWidget(new QLabel(r.heads[i], page_), row_, FirstSpinColumn + i, Qt::AlignCenter);
        heads_ = r.heads;
        ++row_;
    }

    void operator()(const rows::Heading& r)
    {
        auto* label = BoldLabel(r.text, page_);
        grid_->addWidget(label, row_++, 0, 1, ColumnCount);
        heading_ = r.text;
    }

    void operator()(const rows::Colour& r)
    {
        auto* grid = new ColorGrid(static_cast<int>(EntryOf(r.colour).start), page_);
        grid->setObjectName(EntryOf(r.colour).key);
        grid->setToolTip(QCoreApplication::translate("EditorPage", "Цвет: щёлкните клетку или выберите её стрелками"));
        QObject::connect(grid, &ColorGrid::ForegroundIndexChanged, page_,
                         [onChange = onChange_, grid] { onChange(grid); });
        inputs_.Add(r.colour, grid, QCoreApplication::translate("EditorPage", "Цвет (%1)").arg(title_));
        auto* brightness = InputTrackBar(r.brightnessInput, QSlider::TicksAbove, 1,
                                         QCoreApplication::translate("EditorPage", "Яркость (%1)").arg(title_));
        auto* line = new QHBoxLayout;
        line->setSpacing(12);
        line->addWidget(grid);
        line->addWidget(brightness, 1, Qt::AlignVCenter);
        grid_->addLayout(line, row_++, 0, 1, ColumnCount);
    }

    void operator()(const rows::Opacity& r)
    {
        // The pipe's two surfaces are told apart by their headings.
        const QString where =
            heading_.startsWith(QCoreApplication::translate("EditorPage", "Цвет")) ? title_ : heading_;
        auto* slider = InputTrackBar(r.input, QSlider::TicksBelow, 4, QStringLiteral("%1 (%2)").arg(r.label, where));
        grid_->addWidget(new QLabel(r.label, page_), row_, CaptionColumn);
        grid_->addWidget(slider, row_++, FirstSpinColumn, 1, ColumnCount - FirstSpinColumn);
    }

    void operator()(const rows::Radio& r)
    {
        const InputEntry& entry = EntryOf(r.input);
        auto* group = new RadioGroup(r.caption, r.items, static_cast<int>(entry.start), page_);
        group->setObjectName(entry.key);
        QObject::connect(group, &RadioGroup::ItemIndexChanged, page_,
                         [onChange = onChange_, group] { onChange(group); });
        inputs_.Add(r.input, group, r.caption);
        grid_->addWidget(group, row_++, 0, 1, ColumnCount);
    }

    void operator()(const rows::TextureButton& r)
    {
        auto* button = new QPushButton(QCoreApplication::translate("EditorPage", "Загрузить текстуру"), page_);
        button->setObjectName(r.buttonName);
        *r.button = button;
        auto* line = new QHBoxLayout;
        line->addWidget(button);
        line->addSpacing(8);
        line->addWidget(new QLabel(QCoreApplication::translate("EditorPage", "Имя файла"), page_));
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
        grid_->addWidget(value, row_, FirstSpinColumn);
        if (r.apply) {
            auto* apply = new QPushButton(QCoreApplication::translate("EditorPage", "Применить"), page_);
            apply->setObjectName(r.applyName);
            *r.apply = apply;
            grid_->addWidget(apply, row_, FirstSpinColumn + 1, 1, ColumnCount - FirstSpinColumn - 1);
        }
        ++row_;
    }

    void operator()(const rows::Button& r)
    {
        auto* button = new QPushButton(r.caption, page_);
        button->setObjectName(r.name);
        button->setMinimumHeight(button->sizeHint().height() * 3 / 2);
        if (r.runsUpdate)
            QObject::connect(button, &QPushButton::clicked, page_,
                             [onChange = onChange_, button] { onChange(button); });
        *r.control = button;
        grid_->addWidget(button, row_++, 0, 1, ColumnCount);
    }

    void operator()(const rows::Note& r)
    {
        auto* note = new QLabel(page_);
        note->setObjectName(r.name);
        note->setAlignment(Qt::AlignRight);
        QPalette palette = note->palette();
        palette.setColor(QPalette::WindowText, QColor(0xB0, 0x30, 0x00));
        note->setPalette(palette);
        QSizePolicy policy = note->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        note->setSizePolicy(policy);
        note->hide();
        *r.control = note;
        grid_->addWidget(note, row_++, 0, 1, ColumnCount);
    }

    void operator()(const rows::Widget& r)
    {
        r.widget->setParent(page_);
        grid_->addWidget(r.widget, row_++, 0, 1, ColumnCount);
    }

private:
    QCheckBox* AddCheck(const char* name, const QString& caption, bool checked)
    {
        auto* box = new QCheckBox(caption, page_);
        box->setObjectName(name);
        QFont bold = box->font();
        bold.setBold(true);
        box->setFont(bold);
        box->setChecked(checked);
        QObject::connect(box, &QCheckBox::toggled, page_, [onChange = onChange_, box] { onChange(box); });
        grid_->addWidget(box, row_++, 0, 1, ColumnCount);
        return box;
    }

    SpinEdit* AddSpin(Input input, int column, const QString& name, const QString& unit)
    {
        const InputEntry& entry = EntryOf(input);
        auto* spin = new SpinEdit({entry.minimum, entry.maximum, entry.step, entry.decimals}, entry.start, page_);
        spin->setObjectName(entry.key);
        spin->setToolTip(RangeTip(name, entry, unit));
        QObject::connect(spin, &SpinEdit::valueChanged, page_, [onChange = onChange_, spin] { onChange(spin); });
        grid_->addWidget(spin, row_, column);
        inputs_.Add(input, spin, name);
        return spin;
    }

    QSlider* InputTrackBar(Input input, QSlider::TickPosition ticks, int tickInterval, const QString& name)
    {
        const InputEntry& entry = EntryOf(input);
        auto* slider = TrackBar(static_cast<int>(entry.minimum), static_cast<int>(entry.maximum),
                                static_cast<int>(entry.start), ticks, tickInterval, page_);
        slider->setObjectName(entry.key);
        slider->setToolTip(QCoreApplication::translate("EditorPage", "%1: от %2 до %3")
                               .arg(name)
                               .arg(static_cast<int>(entry.minimum))
                               .arg(static_cast<int>(entry.maximum)));
        QObject::connect(slider, &QSlider::valueChanged, page_, [onChange = onChange_, slider] { onChange(slider); });
        inputs_.Add(input, slider, name);
        return slider;
    }

    QWidget* page_;
    QGridLayout* grid_;
    InputWidgets& inputs_;
    ChangeHandler onChange_;
    QString title_;  // the page's tab
    QString heading_;  // the last heading so far
    QStringList heads_;  // the last column heads so far
    int row_ = 0;
};

}  // namespace

void BuildPage(QWidget* page, std::initializer_list<PageRow> rows, InputWidgets& inputs, const ChangeHandler& onChange)
{
    RowBuilder builder(page, inputs, onChange);
    for (const PageRow& row : rows) std::visit(builder, row);
    builder.Finish();
}
