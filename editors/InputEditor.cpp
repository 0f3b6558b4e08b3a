#include "InputEditor.h"

#include <QKeySequence>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

InputEditor::InputEditor(InputSection section, QWidget* parent) : QWidget(parent, Qt::Dialog), section_(section) {}

void InputEditor::ShowInputs(const ProjectInputs& values)
{
    values_.TakeSection(section_, values);
    inputs_.Show(values_);
    Edited(nullptr);
}

void InputEditor::UpdateStore()
{
    if (!drivesStore_) return;
    DeriveStore();
    emit paramsChanged();
}

void InputEditor::SetDrivesStore(bool on)
{
    drivesStore_ = on;
    UpdateStore();
}

void InputEditor::Edited(QObject* sender)
{
    ReadEdited(sender);
    UpdateStore();
}

void InputEditor::ReadEdited(QObject* sender)
{
    if (auto* widget = qobject_cast<QWidget*>(sender)) inputs_.ReadOne(widget, values_);
}

void InputEditor::HoldPages(QTabWidget* pages)
{
    pages_ = pages;
    // Ahead of the tab widgets' own Ctrl+Tab, which only walks the innermost one.
    for (const auto& [keys, step] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                     std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                                     std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1}}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { StepPage(step); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("PagesScrollArea");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(pages);
    layout->addWidget(scroll);
    // The whole of every page, and no larger: the place of the window shrinks it to the screen.
    // Where the screen is lower than the pages, the window is wider by the vertical scroll bar,
    // so the pages do not scroll sideways as well.
    QSize whole = pages->sizeHint() + QSize(8, 8);
    const QScreen* shown = screen();
    const int titleBar = 40;
    if (shown && shown->availableGeometry().height() < whole.height() + titleBar)
        whole.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    setMaximumSize(whole);
    resize(whole);
}

QList<QWidget*> InputEditor::Pages() const
{
    QList<QWidget*> pages;
    if (!pages_) return pages;
    for (int i = 0; i < pages_->count(); ++i) {
        if (auto* inner = qobject_cast<QTabWidget*>(pages_->widget(i))) {
            for (int j = 0; j < inner->count(); ++j) pages << inner->widget(j);
        } else {
            pages << pages_->widget(i);
        }
    }
    return pages;
}

QWidget* InputEditor::CurrentPage() const
{
    if (!pages_) return nullptr;
    QWidget* page = pages_->currentWidget();
    if (auto* inner = qobject_cast<QTabWidget*>(page)) page = inner->currentWidget();
    return page;
}

void InputEditor::StepPage(int step)
{
    const QList<QWidget*> pages = Pages();
    if (pages.isEmpty()) return;
    const qsizetype count = pages.size();
    QWidget* next = pages[((pages.indexOf(CurrentPage()) + step) % count + count) % count];
    // The outer tab that holds it, then the inner one.
    for (int i = 0; i < pages_->count(); ++i) {
        QWidget* outer = pages_->widget(i);
        auto* inner = qobject_cast<QTabWidget*>(outer);
        if (outer == next || (inner && inner->indexOf(next) >= 0)) {
            pages_->setCurrentIndex(i);
            if (inner) inner->setCurrentWidget(next);
        }
    }
    // The page's first control takes the focus, so Tab goes on from there.
    for (QWidget* w = next->nextInFocusChain(); w && w != next; w = w->nextInFocusChain()) {
        if (!next->isAncestorOf(w)) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}
