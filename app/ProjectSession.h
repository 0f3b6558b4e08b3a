#pragma once
// The project file as the main window offers it: the "Файл" menu, the file the project was
// last opened from or saved to, the unsaved-changes mark in the caption, the question before
// changes would be lost and the recent projects.
//
// The file dialogs and the messages are injected, so tests run the flows without modal loops;
// QtProjectDialogs gives the real file dialogs.
#include "editors/UserMessages.h"
#include "project/ProjectFile.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class HeldMessages;
class InputHistory;
class ProjectControls;
class QAction;
class QMenu;
class QWidget;
class ProjectEditor;
class SceneEditor;

struct ProjectDialogs {
    // The file to open, starting in folder; empty when the user cancels.
    std::function<QString(const QString& folder)> chooseOpenFile;
    // The file to save to, proposing proposedFile; empty when the user cancels.
    std::function<QString(const QString& proposedFile)> chooseSaveFile;
};

ProjectDialogs QtProjectDialogs(QWidget* parent);

// The question before the unsaved changes of the project projectName would be lost.
QString SaveChangesQuestion(const QString& projectName);

// The whole project: the editors' values and textures, and the view.
ProjectData CollectProject(const ProjectControls& controls);
// All or nothing, as ProjectControls::Apply, then the view (bounded as a loaded view is).
// The editors may be hidden; while they drive the store it follows at once, else at
// the next activation.
bool ApplyProject(ProjectControls& controls, const ProjectData& data, QStringList& notes, QString& reason);

class ProjectSession : public QObject {
    Q_OBJECT
public:
    ProjectSession(QWidget& window, ProjectDialogs dialogs, std::shared_ptr<UserMessages> messages);
    ~ProjectSession() override;

    void SetEditors(ProjectEditor* pipe, SceneEditor* scene, const QString& defaultTextureFolder);
    void SetDialogs(ProjectDialogs dialogs) { dialogs_ = std::move(dialogs); }
    void SetMessages(std::shared_ptr<UserMessages> messages) { messages_ = std::move(messages); }

    // The menu entries that work on the project: enabled only while there are editors.
    void SetMenuEntries(const QList<QAction*>& needEditors);
    // The recent projects' menu, filled anew each time it opens: the files that still exist,
    // then those that do not, which leave the list.
    void FillRecentMenu(QMenu& menu);
    // "Отменить" and "Повторить" of the project's inputs.
    void BuildEditMenu(QMenu* edit);

    // The caption without the project: the program's own, or the one a picture save sets.
    void SetCaption(const QString& caption);

    // Loads fileName without asking about unsaved changes (the program's argument). On a
    // failure the message is shown and nothing changes.
    bool OpenProject(const QString& fileName);
    // The same at start-up, before the window is shown: what loading has to say is shown once
    // the window is first active, so the picture is already drawn behind the message.
    void OpenProjectAtStart(const QString& fileName);
    // The start values of every input, the program's own textures and the start view, as a
    // new untitled project; asks about unsaved changes first.
    void NewProjectMenuClick();
    void LoadProjectMenuClick();
    bool SaveProjectMenuClick();
    bool SaveProjectAsMenuClick();
    void RecentProjectClick(const QString& fileName);
    // Asks about unsaved changes; false when the user chose to stay (or saving failed).
    bool MaybeSave();

    const QString& FileName() const { return fileName_; }
    bool IsModified() const { return modified_; }
    // Loading or starting a project empties it; saving does not.
    InputHistory& History() const { return *history_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool SaveTo(const QString& fileName);
    void Opened(const QString& fileName);
    void UpdateModified();
    void UpdateCaption();
    QString ProjectName() const;

    QWidget& window_;
    ProjectDialogs dialogs_;
    std::shared_ptr<UserMessages> messages_;
    std::unique_ptr<ProjectControls> controls_;
    InputHistory* history_;
    QList<QAction*> projectActions_;  // need the editors
    QString caption_;
    QString fileName_;
    ProjectData saved_;  // the editors' part as last loaded or saved
    bool modified_ = false;
    std::shared_ptr<HeldMessages> startMessages_;  // held until the window is first active
};
