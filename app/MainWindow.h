#pragma once
// The main window: toolbar, drawing panel, status bar and menus; owns the frame loop and
// decides when frames are drawn (activation, minimise, restore).
#include "FrameRate.h"
#include "ModelExport.h"
#include "PictureExport.h"
#include "ProjectSession.h"
#include "ReportPdfExport.h"
#include "WindowPlaces.h"

#include "engine/FrameLoop.h"
#include "engine/ViewNavigation.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

class QMenu;
class QTimer;
class QToolButton;
class DrawPanel;
class StatusPanel;
class PathStateNote;
class DetailsWindow;
class AcousticsWindow;
class SensitivityWindow;
class ToleranceWindow;
class DrawingWindow;
class ProjectEditor;
class SceneEditor;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(FrameLoop::DeviceFactory createDevice, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up of the window: device, overlay font, default textures. False when the
    // device could not be set up (the caller shows the message and ends the program).
    bool Start();
    // Takes ownership of the two editors; the ones given before are handed back unowned.
    void SetEditors(ProjectEditor* projectEditor, SceneEditor* sceneEditor);
    // Before the window is first shown: the windows where they were in the last run, else the
    // main window in the middle of the primary screen, fitted to the screen. Closing keeps
    // their places and which were open.
    void PlaceAtStart();
    // Once the main window is shown: the windows that were open when the program last closed.
    void ReopenWindows();
    WindowPlaces& Places() { return places_; }

    // Application and window events.
    bool EditorsDriveStore() const { return editorsDriveStore_; }
    void OnActivated();
    void OnApplicationActive();
    void OnMinimized();
    void OnRestored();
    void ShowSceneEditor();
    void ShowProjectEditor();
    // "Подобрать...": the project editor's design solver, in its remembered place.
    void ShowDesignSolver();
    void ShowDetails();
    DetailsWindow* Details() const { return detailsWindow_; }
    void ShowSensitivity();
    SensitivityWindow* Sensitivity() const { return sensitivityWindow_; }
    void ShowAcoustics();
    AcousticsWindow* Acoustics() const { return acousticsWindow_; }
    void ShowTolerance();
    ToleranceWindow* Tolerance() const { return toleranceWindow_; }

    FrameLoop& Loop() { return loop_; }
    ProjectSession& Project() { return *project_; }
    DrawPanel* Panel() const { return drawPanel_; }
    QString StatusText(int panel) const;

    // The idle pass of the frame loop; returns Done.
    bool IdlePass();
    // Whether an idle pass is due (continuously, or after a change when not redrawing continuously).
    bool FramePending() const;

    // Toolbar mode buttons and mouse navigation over the drawing panel.
    void ChooseViewOperation(ViewOperation sender);
    void DrawPanelMouseMove(Qt::MouseButtons buttons, int x, int y);
    void SaveToFileMenuClick();
    // "Отчёт в PDF...": the record of the project with the picture as shown.
    void ReportPdfClick();
    // "Чертёж...": the drawing's preview, following the project while it is open.
    void ShowDrawing();
    DrawingWindow* Drawing() const { return drawingWindow_; }
    // The picture of a report: the panel's view as shown, without the frame rate; null when
    // it cannot be drawn.
    QImage RecordPicture();
    ReportPdfExport& PdfExport() { return pdfExport_; }
    PictureExporter& Pictures() { return exporter_; }
    ModelExporter& Models() { return modelExporter_; }
    // The window's own messages: a failed frame's error, shown once the frame has returned.
    void SetMessages(std::shared_ptr<UserMessages> messages) { messages_ = std::move(messages); }

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildToolbar();
    void BuildMenus();
    void BuildStatusBar();
    void RequestFrame();
    // The messages of an export: the file written in the status bar, the rest from boxes.
    std::shared_ptr<UserMessages> ExportMessages(std::shared_ptr<UserMessages> boxes);
    void AttachDevice();
    void CreateFont();
    void EndOfFrame();
    void ShowPathReport();
    void ShowDesignOnDrawing();
    // The editors follow editorsDriveStore_: off while minimised, on once the program is active.
    void SetEditorsDriveStore();

    FrameLoop loop_;
    DrawPanel* drawPanel_ = nullptr;
    StatusPanel* statusPanels_[4] = {};
    QToolButton* modeButtons_[4] = {};
    ViewOperationButtons viewOperations_;
    PointerPosition pointer_;
    FrameRateMeter meter_;
    PictureExporter exporter_;
    ProjectSession* project_ = nullptr;
    WindowPlaces places_{*this};
    ModelExporter modelExporter_;
    ReportPdfExport pdfExport_;
    std::shared_ptr<UserMessages> messages_;  // the window's own: a frame that failed
    QPointer<ProjectEditor> projectEditor_;
    QPointer<SceneEditor> sceneEditor_;
    QList<QPointer<QWidget>> editorsToRestore_;  // owned windows open when it was minimised
    DetailsWindow* detailsWindow_ = nullptr;
    SensitivityWindow* sensitivityWindow_ = nullptr;
    AcousticsWindow* acousticsWindow_ = nullptr;
    ToleranceWindow* toleranceWindow_ = nullptr;
    DrawingWindow* drawingWindow_ = nullptr;
    QPointer<ProjectEditor> drawingEditor_;  // the editor the drawing follows
    PathStateNote* pathStateNote_ = nullptr;
    QTimer* idleTimer_ = nullptr;  // zero-interval: the idle pass
    QTimer* retryTimer_ = nullptr;  // a lost device is asked again later
    bool minimized_ = false;
    bool editorsDriveStore_ = false;  // until the program is first active
    bool errorShown_ = false;
};
