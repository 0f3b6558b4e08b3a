#pragma once
// What the windows and dialogs tell the user or ask: an error, the notes of what loading had to
// change, a piece of information, a yes/no question and the question before unsaved changes
// would be lost. Every window takes a UserMessages, so tests put one fake in their place;
// MessageBoxes shows them as message boxes.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QMessageBox;
class QStatusBar;

enum class SaveChoice { Save, Discard, Cancel };

class UserMessages {
public:
    virtual ~UserMessages() = default;

    virtual void Error(const QString& text) = 0;
    // What loading had to change (clamped values, textures that could not be loaded).
    virtual void Notes(const QString& text) = 0;
    virtual void Information(const QString& text) = 0;
    // True for "yes"; "no" is the default answer.
    virtual bool Confirm(const QString& question) = 0;
    // Save the changes, discard them, or stay (cancel)?
    virtual SaveChoice AskSaveChanges(const QString& question) = 0;
};

class MessageBoxes final : public UserMessages {
public:
    // AfterFrame: errors, notes and information are posted to run once the current frame has
    // returned, since a modal box runs its own event loop and frames must not start inside a
    // frame; such an error shows as critical, as the picture and model exports always showed
    // their failures. Questions are asked at once in both, as they need their answer.
    enum class Timing { Now, AfterFrame };
    // The boxes are titled `title`, or the program's caption when it is empty.
    explicit MessageBoxes(QWidget* owner, Timing timing = Timing::Now, QString title = {});

    void Error(const QString& text) override;
    void Notes(const QString& text) override;
    void Information(const QString& text) override;
    bool Confirm(const QString& question) override;
    SaveChoice AskSaveChanges(const QString& question) override;

    enum class Kind { Error, Notes, Information, Confirm, SaveChanges };
    // The box a kind shows, not yet run.
    std::unique_ptr<QMessageBox> Box(Kind kind, const QString& text) const;
    // The user's choice in a SaveChanges box that has closed.
    static SaveChoice ChoiceOf(const QMessageBox& box);

private:
    void Show(Kind kind, const QString& text) const;

    QPointer<QWidget> owner_;
    Timing timing_;
    QString title_;
};

// What every export says once its file is written.
QString FileSavedText(const QString& fileName);

// The information of the exports, a file written, as a status-bar message that goes by
// itself, so saving never waits for a click; errors and questions still come as boxes (from
// `boxes`).
class StatusBarMessages final : public UserMessages {
public:
    // How long a message stays in the status bar.
    static constexpr int ShownMilliseconds = 8000;

    StatusBarMessages(QStatusBar* bar, std::shared_ptr<UserMessages> boxes);

    void Error(const QString& text) override { boxes_->Error(text); }
    void Notes(const QString& text) override { boxes_->Notes(text); }
    void Information(const QString& text) override;
    bool Confirm(const QString& question) override { return boxes_->Confirm(question); }
    SaveChoice AskSaveChanges(const QString& question) override { return boxes_->AskSaveChanges(question); }

private:
    QPointer<QStatusBar> bar_;
    std::shared_ptr<UserMessages> boxes_;
};
