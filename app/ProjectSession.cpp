#include "ProjectSession.h"

#include "InputHistory.h"

#include "editors/ProjectControls.h"
#include "editors/ProjectEditor.h"
#include "editors/SceneEditor.h"
#include "engine/ViewNavigation.h"
#include "model/Params.h"
#include "model/SceneTexture.h"
#include "project/AppSettings.h"
#include "project/ProjectLoad.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>

#include <utility>

namespace {

const QString ProjectDialog = QStringLiteral("project");
QString Untitled() { return ProjectSession::tr("Без имени"); }

}  // namespace

// The errors and notes of a project opened at start, held until the window can show them.
class HeldMessages final : public UserMessages {
public:
    explicit HeldMessages(std::shared_ptr<UserMessages> target) : target_(std::move(target)) {}

    bool Holds() const { return !held_.empty(); }
    // Hands what it holds to the messages it was made for, in order.
    void Pass()
    {
        for (const auto& show : std::exchange(held_, {})) show(*target_);
    }

    void Error(const QString& text) override { Hold(&UserMessages::Error, text); }
    void Notes(const QString& text) override { Hold(&UserMessages::Notes, text); }
    void Information(const QString& text) override { Hold(&UserMessages::Information, text); }
    bool Confirm(const QString& question) override { return target_->Confirm(question); }
    SaveChoice AskSaveChanges(const QString& question) override { return target_->AskSaveChanges(question); }

private:
    void Hold(void (UserMessages::*show)(const QString&), const QString& text)
    {
        held_.push_back([show, text](UserMessages& target) { (target.*show)(text); });
    }

    std::shared_ptr<UserMessages> target_;
    std::vector<std::function<void(UserMessages&)>> held_;
};

ProjectData CollectProject(const ProjectControls& controls)
{
    ProjectData data = controls.Collect();
    data.view = ViewOf(Params);
    return data;
}

bool ApplyProject(ProjectControls& controls, const ProjectData& data, QStringList& notes, QString& reason)
{
    // The view holds only numbers, which the file reader has checked: nothing can fail after
    // the editors have changed.
    if (!controls.Apply(data, notes, reason)) return false;
    ApplyView(data.view, controls.Inputs(), Params, notes, QLocale().decimalPoint());
    return true;
}

ProjectDialogs QtProjectDialogs(QWidget* parent)
{
    QPointer<QWidget> owner(parent);
    ProjectDialogs dialogs;
    dialogs.chooseOpenFile = [owner](const QString& folder) {
        return QFileDialog::getOpenFileName(owner, ProjectSession::tr("Загрузить проект"), folder,
                                            ProjectFormat::DialogFilter());
    };
    dialogs.chooseSaveFile = [owner](const QString& proposedFile) {
        QFileDialog dialog(owner, ProjectSession::tr("Сохранить проект как"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(ProjectFormat::DialogFilter().split(QStringLiteral(";;")));
        dialog.setDefaultSuffix(QString(ProjectFormat::Extension).mid(1));
        dialog.selectFile(proposedFile);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
        return dialog.selectedFiles().constFirst();
    };
    return dialogs;
}

QString SaveChangesQuestion(const QString& projectName)
{
    return ProjectSession::tr("Проект «%1» изменён. Сохранить изменения?").arg(projectName);
}

ProjectSession::ProjectSession(QWidget& window, ProjectDialogs dialogs, std::shared_ptr<UserMessages> messages)
    : QObject(&window), window_(window), dialogs_(std::move(dialogs)), messages_(std::move(messages)),
      history_(new InputHistory(this))
{}

ProjectSession::~ProjectSession() = default;

void ProjectSession::SetEditors(ProjectEditor* pipe, SceneEditor* scene, const QString& defaultTextureFolder)
{
    // New editors hold a new, untitled project.
    fileName_.clear();
    controls_.reset();
    if (pipe && scene) {
        controls_ = std::make_unique<ProjectControls>(*pipe, *scene, defaultTextureFolder);
        connect(controls_.get(), &ProjectControls::Edited, this, &ProjectSession::UpdateModified);
        saved_ = controls_->Collect();
    }
    history_->Attach(controls_.get(), pipe, scene);
    for (QAction* action : projectActions_) action->setEnabled(controls_ != nullptr);
    modified_ = false;
    UpdateCaption();
}

void ProjectSession::SetMenuEntries(const QList<QAction*>& needEditors)
{
    projectActions_ = needEditors;
    for (QAction* action : projectActions_) action->setEnabled(controls_ != nullptr);
}

void ProjectSession::BuildEditMenu(QMenu* edit) { history_->BuildMenu(edit); }

void ProjectSession::FillRecentMenu(QMenu& menu)
{
    menu.clear();
    QStringList missing;
    int number = 0;
    for (const QString& fileName : AppSettings::RecentProjects()) {
        if (!QFileInfo::exists(fileName)) {
            missing << fileName;
            continue;
        }
        QAction* action =
            menu.addAction(QStringLiteral("&%1 %2").arg(++number).arg(QDir::toNativeSeparators(fileName)));
        connect(action, &QAction::triggered, this, [this, fileName] { RecentProjectClick(fileName); });
    }
    if (!missing.isEmpty()) {
        AppSettings::RemoveRecentProjects(missing);
        menu.addSeparator();
        for (const QString& fileName : missing)
            menu.addAction(tr("Файл не найден и убран из списка: %1").arg(QDir::toNativeSeparators(fileName)))
                ->setEnabled(false);
    }
    if (menu.isEmpty()) menu.addAction(tr("(список пуст)"))->setEnabled(false);
}

void ProjectSession::SetCaption(const QString& caption)
{
    caption_ = caption;
    UpdateCaption();
}

void ProjectSession::UpdateCaption()
{
    // "[*]" is where Qt shows the unsaved-changes mark.
    window_.setWindowTitle(fileName_.isEmpty() ? caption_ + QStringLiteral("[*]")
                                               : QFileInfo(fileName_).fileName() + QStringLiteral("[*] — ") + caption_);
    window_.setWindowModified(modified_);
}

void ProjectSession::UpdateModified()
{
    // Compared with what was loaded or saved, so undoing an edit by hand clears the mark. The
    // view is kept with the project but turning it is not an edit of the project.
    modified_ = controls_ && controls_->Collect() != saved_;
    window_.setWindowModified(modified_);
}

QString ProjectSession::ProjectName() const
{
    return fileName_.isEmpty() ? Untitled() : QFileInfo(fileName_).fileName();
}

bool ProjectSession::OpenProject(const QString& fileName)
{
    if (!controls_) return false;
    ProjectData data;
    QString error;
    if (!ReadProjectFile(fileName, data, error)) {
        messages_->Error(error);
        return false;
    }
    QStringList notes;
    QString reason;
    if (!ApplyProject(*controls_, data, notes, reason)) {
        messages_->Error(ProjectLoadError(fileName, reason));
        return false;
    }
    Opened(fileName);
    history_->Clear();
    if (!notes.isEmpty()) {
        messages_->Notes(tr("Проект «%1» загружен. Изменено при загрузке:\n").arg(QDir::toNativeSeparators(fileName)) +
                         notes.join(QLatin1Char('\n')));
    }
    return true;
}

void ProjectSession::OpenProjectAtStart(const QString& fileName)
{
    auto held = std::make_shared<HeldMessages>(messages_);
    const std::shared_ptr<UserMessages> messages = std::exchange(messages_, held);
    OpenProject(fileName);
    messages_ = messages;
    if (held->Holds()) {
        startMessages_ = held;
        window_.installEventFilter(this);
    }
}

bool ProjectSession::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::WindowActivate) {
        window_.removeEventFilter(this);
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (const auto held = std::exchange(startMessages_, {})) held->Pass();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void ProjectSession::Opened(const QString& fileName)
{
    fileName_ = QFileInfo(fileName).absoluteFilePath();
    saved_ = controls_->Collect();
    modified_ = false;
    AppSettings::AddRecentProject(fileName_);
    AppSettings::RememberFolderOf(ProjectDialog, fileName_);
    if (const QString failed = AppSettings::UntoldWriteFailure(); !failed.isEmpty()) messages_->Information(failed);
    UpdateCaption();
}

void ProjectSession::NewProjectMenuClick()
{
    if (!controls_ || !MaybeSave()) return;
    ProjectData fresh;
    InputsToProject(ProjectInputs{}, fresh);
    for (const SceneTextureRow& row : SceneTextureRows) fresh.textures.insert(QString::fromLatin1(row.key), QString());
    QStringList notes;
    QString reason;
    // The start values are within every limit: nothing here can refuse them.
    if (!controls_->Apply(fresh, notes, reason)) {
        messages_->Error(reason);
        return;
    }
    ResetView();
    fileName_.clear();
    saved_ = controls_->Collect();
    modified_ = false;
    history_->Clear();
    UpdateCaption();
}

void ProjectSession::LoadProjectMenuClick()
{
    if (!controls_ || !MaybeSave()) return;
    const QString folder =
        fileName_.isEmpty() ? AppSettings::LastFolder(ProjectDialog) : QFileInfo(fileName_).absolutePath();
    const QString fileName = dialogs_.chooseOpenFile(folder);
    if (!fileName.isEmpty()) OpenProject(fileName);
}

void ProjectSession::RecentProjectClick(const QString& fileName)
{
    if (!controls_ || !MaybeSave()) return;
    if (!QFileInfo::exists(fileName)) {
        AppSettings::RemoveRecentProjects({fileName});
        messages_->Error(ProjectLoadError(fileName, tr("файл не найден; он убран из списка последних проектов")));
        return;
    }
    OpenProject(fileName);
}

bool ProjectSession::SaveProjectMenuClick()
{
    return fileName_.isEmpty() ? SaveProjectAsMenuClick() : SaveTo(fileName_);
}

bool ProjectSession::SaveProjectAsMenuClick()
{
    if (!controls_) return false;
    QString proposed = fileName_;
    if (proposed.isEmpty()) {
        const QString folder = AppSettings::LastFolder(ProjectDialog);
        proposed = QDir(folder.isEmpty() ? QDir::homePath() : folder)
                       .filePath(Untitled() + QLatin1String(ProjectFormat::Extension));
    }
    const QString chosen = dialogs_.chooseSaveFile(proposed);
    return !chosen.isEmpty() && SaveTo(WithProjectExtension(chosen));
}

bool ProjectSession::SaveTo(const QString& fileName)
{
    if (!controls_) return false;
    QString error;
    if (!WriteProjectFile(fileName, CollectProject(*controls_), error)) {
        messages_->Error(error);
        return false;
    }
    Opened(fileName);
    return true;
}

bool ProjectSession::MaybeSave()
{
    if (!modified_) return true;
    switch (messages_->AskSaveChanges(SaveChangesQuestion(ProjectName()))) {
    case SaveChoice::Save:
        return SaveProjectMenuClick();
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}
