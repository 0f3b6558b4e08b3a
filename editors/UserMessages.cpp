#include "UserMessages.h"

#include "platform/qt/ProgramCaption.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include <utility>

namespace {

const char* const SaveRole = "saveChoice";

std::unique_ptr<QMessageBox> MakeBox(QWidget* owner, const QString& title, bool afterFrame, MessageBoxes::Kind kind,
                                     const QString& text)
{
    using Kind = MessageBoxes::Kind;
    const QString caption = title.isEmpty() ? ProgramCaption() : title;
    switch (kind) {
    case Kind::Error:
        return std::make_unique<QMessageBox>(afterFrame ? QMessageBox::Critical : QMessageBox::Warning, caption, text,
                                             QMessageBox::Ok, owner);
    case Kind::Notes:
    case Kind::Information:
        return std::make_unique<QMessageBox>(QMessageBox::Information, caption, text, QMessageBox::Ok, owner);
    case Kind::Confirm: {
        auto box = std::make_unique<QMessageBox>(QMessageBox::Question, caption, text,
                                                 QMessageBox::Yes | QMessageBox::No, owner);
        box->setDefaultButton(QMessageBox::No);
        return box;
    }
    case Kind::SaveChanges: {
        auto box = std::make_unique<QMessageBox>(QMessageBox::Question, caption, text, QMessageBox::NoButton, owner);
        // Each button carries its choice, so the answer does not depend on the buttons' texts.
        const auto add = [&](const QString& label, QMessageBox::ButtonRole role, SaveChoice choice) {
            QPushButton* button = box->addButton(label, role);
            button->setProperty(SaveRole, static_cast<int>(choice));
            return button;
        };
        box->setDefaultButton(
            add(QCoreApplication::translate("UserMessages", "Сохранить"), QMessageBox::AcceptRole, SaveChoice::Save));
        add(QCoreApplication::translate("UserMessages", "Не сохранять"), QMessageBox::DestructiveRole,
            SaveChoice::Discard);
        box->setEscapeButton(
            add(QCoreApplication::translate("UserMessages", "Отмена"), QMessageBox::RejectRole, SaveChoice::Cancel));
        return box;
    }
    }
    return nullptr;
}

}  // namespace

MessageBoxes::MessageBoxes(QWidget* owner, Timing timing, QString title)
    : owner_(owner), timing_(timing), title_(std::move(title))
{}

std::unique_ptr<QMessageBox> MessageBoxes::Box(Kind kind, const QString& text) const
{
    return MakeBox(owner_, title_, timing_ == Timing::AfterFrame, kind, text);
}

void MessageBoxes::Show(Kind kind, const QString& text) const
{
    if (timing_ == Timing::Now) {
        Box(kind, text)->exec();
        return;
    }
    // The box may outlive these messages: the call keeps what it needs.
    QMetaObject::invokeMethod(
        qApp, [owner = owner_, title = title_, kind, text] { MakeBox(owner, title, true, kind, text)->exec(); },
        Qt::QueuedConnection);
}

void MessageBoxes::Error(const QString& text) { Show(Kind::Error, text); }
void MessageBoxes::Notes(const QString& text) { Show(Kind::Notes, text); }
void MessageBoxes::Information(const QString& text) { Show(Kind::Information, text); }

bool MessageBoxes::Confirm(const QString& question) { return Box(Kind::Confirm, question)->exec() == QMessageBox::Yes; }

SaveChoice MessageBoxes::AskSaveChanges(const QString& question)
{
    const auto box = Box(Kind::SaveChanges, question);
    box->exec();
    return ChoiceOf(*box);
}

SaveChoice MessageBoxes::ChoiceOf(const QMessageBox& box)
{
    // Closed without a button (the window's close): stay, as the escape button does.
    const QAbstractButton* clicked = box.clickedButton();
    const QVariant choice = clicked ? clicked->property(SaveRole) : QVariant();
    return choice.isValid() ? static_cast<SaveChoice>(choice.toInt()) : SaveChoice::Cancel;
}

QString FileSavedText(const QString& fileName)
{
    return QCoreApplication::translate("UserMessages", "Файл сохранён: %1").arg(QDir::toNativeSeparators(fileName));
}

StatusBarMessages::StatusBarMessages(QStatusBar* bar, std::shared_ptr<UserMessages> boxes)
    : bar_(bar), boxes_(std::move(boxes))
{}

void StatusBarMessages::Information(const QString& text)
{
    if (bar_)
        bar_->showMessage(text, ShownMilliseconds);
    else
        boxes_->Information(text);
}
