// The real messages as boxes, read before they run (no modal loop): the icon, the title, the
// buttons and which one answers by default; the answer to the save question by the button
// clicked, whatever its text.
#include "editors/UserMessages.h"
#include "platform/qt/ProgramCaption.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using Kind = MessageBoxes::Kind;
using Timing = MessageBoxes::Timing;

QStringList ButtonTexts(const QMessageBox& box)
{
    QStringList texts;
    for (QAbstractButton* button : box.buttons()) texts << button->text();
    texts.sort();
    return texts;
}

TEST(MessageBoxes, EachKindShowsItsBox)
{
    QWidget owner;
    const QString ok = QMessageBox().addButton(QMessageBox::Ok)->text();
    const struct {
        const char* what;
        Timing timing;
        Kind kind;
        QMessageBox::Icon icon;
        QStringList buttons;
        const char* defaultButton;  // nullptr: none set
    } cases[] = {
        {"error", Timing::Now, Kind::Error, QMessageBox::Warning, {ok}, nullptr},
        {"error after the frame", Timing::AfterFrame, Kind::Error, QMessageBox::Critical, {ok}, nullptr},
        {"notes", Timing::Now, Kind::Notes, QMessageBox::Information, {ok}, nullptr},
        {"information after the frame", Timing::AfterFrame, Kind::Information, QMessageBox::Information, {ok}, nullptr},
        {"yes or no", Timing::Now, Kind::Confirm, QMessageBox::Question,
         ButtonTexts(QMessageBox(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No)), "No"},
        {"save changes",
         Timing::Now,
         Kind::SaveChanges,
         QMessageBox::Question,
         {"Не сохранять", "Отмена", "Сохранить"},
         "Сохранить"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto box = MessageBoxes(&owner, c.timing).Box(c.kind, "текст");
        EXPECT_EQ(box->text(), "текст");
        EXPECT_EQ(box->windowTitle(), ProgramCaption());
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->parentWidget(), &owner);
        EXPECT_EQ(ButtonTexts(*box), c.buttons);
        if (!c.defaultButton) {
            EXPECT_EQ(box->defaultButton(), nullptr);
        } else if (c.kind == Kind::Confirm) {
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        } else {
            ASSERT_NE(box->defaultButton(), nullptr);
            EXPECT_EQ(box->defaultButton()->text(), c.defaultButton);
        }
    }
}

TEST(MessageBoxes, AGivenTitleReplacesTheProgramsCaption)
{
    const MessageBoxes messages(nullptr, Timing::Now, "Материалы");
    for (const Kind kind : {Kind::Error, Kind::Notes, Kind::Information, Kind::Confirm, Kind::SaveChanges})
        EXPECT_EQ(messages.Box(kind, "текст")->windowTitle(), "Материалы");
}

TEST(MessageBoxes, SaveChoiceIsTheButtonClicked)
{
    const struct {
        const char* button;  // nullptr: the box closed without a button
        SaveChoice choice;
    } cases[] = {
        {"Сохранить", SaveChoice::Save},
        {"Не сохранять", SaveChoice::Discard},
        {"Отмена", SaveChoice::Cancel},
        {nullptr, SaveChoice::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "closed");
        const auto box = MessageBoxes(nullptr).Box(Kind::SaveChanges, "Сохранить изменения?");
        for (QAbstractButton* button : box->buttons())
            if (c.button && button->text() == c.button) button->click();
        EXPECT_EQ(MessageBoxes::ChoiceOf(*box), c.choice);
    }
    // Escape stays.
    const auto box = MessageBoxes(nullptr).Box(Kind::SaveChanges, "Сохранить изменения?");
    ASSERT_NE(box->escapeButton(), nullptr);
    box->escapeButton()->click();
    EXPECT_EQ(MessageBoxes::ChoiceOf(*box), SaveChoice::Cancel);
}

}  // namespace
