// The interface in each language: Qt's own dialogs, every text the windows show in English,
// a message box of the program's own, and the language chosen in the menu kept for the next start.
#include "app/DetailsWindow.h"
#include "app/MainWindow.h"
#include "app/ProjectSession.h"
#include "app/SensitivityWindow.h"
#include "app/StatusPanel.h"
#include "editors/MaterialChoice.h"
#include "editors/MaterialsDialog.h"
#include "editors/ProjectEditor.h"
#include "editors/SceneEditor.h"
#include "materials/MaterialLibrary.h"
#include "model/Params.h"
#include "platform/RecordingDevice.h"
#include "platform/qt/ProgramCaption.h"
#include "project/ProgramLanguage.h"
#include "tests/support/FakeMessages.h"
#include "tests/support/MainWindowEditors.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

// Sets the variables the user's language is read from for the life of a scope, and puts back
// what they were: unset when they were unset. nullptr unsets one.
class LanguageEnvironment {
public:
    LanguageEnvironment(const char* language, const char* all, const char* messages, const char* lang)
    {
        const char* values[] = {language, all, messages, lang};
        for (int i = 0; i < 4; ++i) {
            saved[i] = {qEnvironmentVariableIsSet(Names[i]), qgetenv(Names[i])};
            Set(Names[i], values[i]);
        }
    }
    ~LanguageEnvironment()
    {
        for (int i = 0; i < 4; ++i) Set(Names[i], saved[i].first ? saved[i].second.constData() : nullptr);
    }
    LanguageEnvironment(const LanguageEnvironment&) = delete;
    LanguageEnvironment& operator=(const LanguageEnvironment&) = delete;

private:
    static void Set(const char* name, const char* value)
    {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    static constexpr const char* Names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::pair<bool, QByteArray> saved[4];
};

// The user's first language: LANGUAGE's first entry, else LC_ALL, LC_MESSAGES, LANG, as the
// environment says it now.
TEST(Language, TheSystemsLanguageIsTheUsersFirst)
{
    struct Case {
        const char *language, *all, *messages, *lang;
        Language expected;
    } cases[] = {
        {"ru", "C.UTF-8", nullptr, nullptr, Language::Russian},
        {"en:ru", "ru_RU.UTF-8", nullptr, "ru_RU.UTF-8", Language::English},
        {"ru_RU:en", nullptr, nullptr, "en_US.UTF-8", Language::Russian},
        {"de", nullptr, nullptr, "ru_RU.UTF-8", Language::English},
        {"", "ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Language::Russian},
        {nullptr, "C.UTF-8", "ru_RU.UTF-8", nullptr, Language::English},
        {nullptr, nullptr, "ru_RU.UTF-8", "en_GB.UTF-8", Language::Russian},
        {nullptr, "", "", "ru_RU.UTF-8", Language::Russian},
        {nullptr, nullptr, nullptr, "C", Language::English},
    };
    SetChosenLanguage(std::nullopt);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "LANGUAGE=" << (c.language ? c.language : "(unset)")
                                        << " LC_ALL=" << (c.all ? c.all : "(unset)")
                                        << " LC_MESSAGES=" << (c.messages ? c.messages : "(unset)")
                                        << " LANG=" << (c.lang ? c.lang : "(unset)"));
        const LanguageEnvironment environment(c.language, c.all, c.messages, c.lang);
        EXPECT_EQ(SystemLanguage(), c.expected);
        EXPECT_EQ(StartLanguage(QString()), c.expected);  // no choice in the settings
        EXPECT_EQ(StartLanguage(c.expected == Language::Russian ? "en" : "ru"),
                  c.expected == Language::Russian ? Language::English : Language::Russian);
    }
}

// Qt's own texts follow the program's language: its Russian catalogue, or English as written.
TEST(Language, QtsOwnDialogsSpeakTheProgramsLanguage)
{
    struct Case {
        Language language;
        const char *yes, *no, *cancel, *fileTypes;
    } cases[] = {
        {Language::Russian, "&Да", "&Нет", "Отмена", "Типы файлов:"},
        {Language::English, "&Yes", "&No", "Cancel", "Files of type:"},
    };
    for (const Case& c : cases) {
        ApplyLanguage(c.language);
        QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), c.yes);
        EXPECT_EQ(box.button(QMessageBox::No)->text(), c.no);
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), c.cancel);

        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), c.cancel);
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
        EXPECT_TRUE(labels.contains(c.fileTypes)) << labels.join(" | ").toStdString();
    }
    ApplyLanguage(Language::Russian);
}

class EnglishWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ApplyLanguage(Language::English);
        Params = Parameters{};
        form = std::make_unique<MainWindow>([] { return std::unique_ptr<d3d::Direct3D>(new d3d::RecordingDirect3D); });
        ASSERT_TRUE(form->Start());
        GiveEditors(*form, pipe, scene);
    }
    void TearDown() override
    {
        form.reset();
        Params = Parameters{};
        ApplyLanguage(Language::Russian);
    }

    std::unique_ptr<MainWindow> form;
    ProjectEditor* pipe = nullptr;
    SceneEditor* scene = nullptr;
};

// Every text a widget of the window shows or hints, with where it is.
void CollectTexts(QWidget* window, QStringList& texts)
{
    const auto add = [&](const QObject* owner, const QString& text) {
        if (!text.isEmpty())
            texts << owner->metaObject()->className() + QStringLiteral(" ") + owner->objectName() + ": " + text;
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets << window;
    for (QWidget* w : widgets) {
        add(w, w->windowTitle());
        add(w, w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w)) add(w, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) add(w, button->text());
        if (auto* panel = qobject_cast<StatusPanel*>(w)) add(w, panel->text());
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) add(w, tabs->tabText(i));
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i) add(w, combo->itemText(i));
        if (auto* table = qobject_cast<QTableWidget*>(w))
            for (int i = 0; i < table->columnCount(); ++i)
                if (table->horizontalHeaderItem(i)) add(w, table->horizontalHeaderItem(i)->text());
        for (const QAction* action : w->actions()) {
            add(action, action->text());
            add(action, action->toolTip());
        }
    }
}

TEST_F(EnglishWindows, NoShownTextIsRussian)
{
    QTemporaryDir folder;
    MaterialLibrary library;  // the shipped materials' names and sources too
    library.Load(QDir(QCoreApplication::applicationDirPath()).filePath("materials.json"), folder.filePath("user.json"));
    pipe->SetMaterialLibrary(&library);
    form->findChild<QToolButton*>("DetailsButton")->click();
    form->findChild<QToolButton*>("SensitivityButton")->click();
    form->IdlePass();  // a frame: the status bar and the details show their figures

    QStringList texts;
    for (QWidget* window :
         std::initializer_list<QWidget*>{form.get(), pipe, scene, form->Details(), form->Sensitivity()})
        CollectTexts(window, texts);
    // The language menu names itself and Russian in both languages, for whoever needs to find them.
    const QStringList bilingual{"Язык / Language", "Русский"};
    const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QStringList russian;
    for (const QString& text : texts)
        if (text.contains(cyrillic) && std::none_of(bilingual.begin(), bilingual.end(), [&](const QString& b) {
                return QString(text).remove(u'&').endsWith(": " + b);
            }))
            russian << text;
    EXPECT_TRUE(russian.isEmpty()) << russian.join('\n').toStdString();
    // The texts are there to be checked: the editors' and the details' own, in English.
    for (const char* expected :
         {"QTabWidget PageControl: Pipe", "QPushButton CopyButton: Copy", "Show the coordinate system"})
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(expected); }))
            << expected;
}

TEST_F(EnglishWindows, MessageBoxOfTheProgramInEnglish)
{
    const auto box =
        MessageBoxes(form.get()).Box(MessageBoxes::Kind::SaveChanges, SaveChangesQuestion("pump.chordproj"));
    EXPECT_EQ(box->text(), "The project “pump.chordproj” has changed. Save the changes?");
    EXPECT_EQ(box->windowTitle(), ProgramCaption());
    QStringList buttons;
    for (QAbstractButton* button : box->buttons()) buttons << button->text();
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Cancel", "Don't save", "Save"}));
}

// A shipped material is shown by its English name, and stays the library's (and the project's)
// by its own name when chosen or changed.
TEST_F(EnglishWindows, ShippedMaterialsShowTranslatedAndKeepTheirNames)
{
    QTemporaryDir folder;
    MaterialLibrary library;
    library.Load(QDir(QCoreApplication::applicationDirPath()).filePath("materials.json"), folder.filePath("user.json"));
    pipe->SetMaterialLibrary(&library);
    const QString copper = QStringLiteral("Медь");
    QComboBox* combo = pipe->Choice(Input::PipeMaterial)->ComboBox();
    const int index = combo->findText("Copper");
    ASSERT_GT(index, 0);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    EXPECT_EQ(pipe->Choice(Input::PipeMaterial)->MaterialName(), copper);

    MaterialsDialog dialog(library);
    const auto messages = std::make_shared<FakeMessages>();
    dialog.Messages = messages;
    const QList<QTableWidgetItem*> found = dialog.MaterialsTable->findItems("Copper", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    dialog.MaterialsTable->selectRow(found.front()->row());
    EXPECT_EQ(dialog.NameEdit->text(), "Copper");
    dialog.LongitudinalSpin->setValue(4700);
    dialog.ChangeButtonClick();
    EXPECT_TRUE(messages->errors.empty()) << messages->errors.front().toStdString();
    ASSERT_EQ(library.User().size(), 1u);
    EXPECT_EQ(library.User().front().name, copper);
    const auto shipped = std::find_if(library.Shipped().begin(), library.Shipped().end(),
                                      [&](const SoundMaterial& m) { return m.name == copper; });
    ASSERT_NE(shipped, library.Shipped().end());
    EXPECT_EQ(library.User().front().source, shipped->source);
}

// The menu's choice is kept in the settings and decides the next start, before the locale;
// the command line's --lang decides before both.
TEST_F(EnglishWindows, LanguageChosenInTheMenuIsRemembered)
{
    // The user's own language English, whatever the machine's; put back at the end.
    const LanguageEnvironment english("en", "en_US.UTF-8", "en_US.UTF-8", "en_US.UTF-8");
    auto* menu = form->findChild<QMenu*>("LanguageMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title().remove(u'&'), "Язык / Language");  // with its access key
    struct Case {
        const char* action;
        std::optional<Language> chosen;
        bool noteShown;  // the running English window would change
    } cases[] = {
        {"RussianLanguageAction", Language::Russian, true},
        {"EnglishLanguageAction", Language::English, false},
        {"SystemLanguageAction", std::nullopt, false},
    };
    for (const Case& c : cases) {
        auto* action = menu->findChild<QAction*>(c.action);
        ASSERT_NE(action, nullptr) << c.action;
        action->trigger();
        EXPECT_EQ(ChosenLanguage(), c.chosen) << c.action;
        EXPECT_TRUE(action->isChecked());
        if (c.chosen) {
            EXPECT_EQ(StartLanguage(QString()), *c.chosen) << c.action;
            EXPECT_EQ(StartLanguage("en"), Language::English);
            EXPECT_EQ(StartLanguage("ru"), Language::Russian);
        }
        QMessageBox* note = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "LanguageNoteBox" && w->isVisible()) note = qobject_cast<QMessageBox*>(w);
        EXPECT_EQ(note != nullptr, c.noteShown) << c.action;
        if (note) {
            EXPECT_TRUE(note->text().contains("when the program starts next time"));
            note->close();
        }
    }
    // A window made later shows the choice that is kept.
    SetChosenLanguage(Language::English);
    MainWindow later([] { return std::unique_ptr<d3d::Direct3D>(new d3d::RecordingDirect3D); });
    EXPECT_TRUE(later.findChild<QAction*>("EnglishLanguageAction")->isChecked());
    SetChosenLanguage(std::nullopt);
}

}  // namespace
