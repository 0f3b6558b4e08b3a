#include "RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int itemIndex, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        buttons_->addButton(button, i);
        layout->addWidget(button);
    }
    SetItemIndex(itemIndex);
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) emit ItemIndexChanged(id);
    });
}

int RadioGroup::ItemIndex() const { return buttons_->checkedId(); }

void RadioGroup::SetItemIndex(int index)
{
    if (QAbstractButton* button = buttons_->button(index)) button->setChecked(true);
}

int RadioGroup::Count() const { return static_cast<int>(buttons_->buttons().size()); }

void RadioGroup::DisableItem(int index, const QString& why)
{
    if (QAbstractButton* button = buttons_->button(index)) {
        button->setEnabled(false);
        button->setToolTip(why);
    }
}
