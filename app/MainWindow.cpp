#include "MainWindow.h"

#include "AccessKeys.h"
#include "AcousticsWindow.h"
#include "DetailsWindow.h"
#include "DrawPanel.h"
#include "DrawingWindow.h"
#include "HelpMenu.h"
#include "LanguageMenu.h"
#include "MainMenus.h"
#include "SensitivityWindow.h"
#include "StatusPanel.h"
#include "StatusTexts.h"
#include "ToleranceWindow.h"

#include "editors/DesignSolverDialog.h"
#include "editors/ProjectEditor.h"
#include "editors/SceneEditor.h"
#include "engine/Camera.h"
#include "engine/OverlayText.h"
#include "engine/ScenePicture.h"
#include "materials/MaterialLibrary.h"
#include "model/Params.h"
#include "platform/qt/DataFolder.h"
#include "platform/qt/ProgramCaption.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// The scale mode's button shows a magnifier instead of a caption.
QIcon MagnifierIcon()
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(30, 30, 30), 2));
    painter.setBrush(QColor(200, 225, 255));
    painter.drawEllipse(QRectF(2, 2, 11, 11));
    painter.setPen(QPen(QColor(30, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(12, 12), QPointF(18, 18));
    return QIcon(pixmap);
}

}  // namespace

MainWindow::MainWindow(FrameLoop::DeviceFactory createDevice, QWidget* parent)
    : QMainWindow(parent), loop_(std::move(createDevice)),
      exporter_(QtPictureExportDialogs(this), std::make_shared<MessageBoxes>(this, MessageBoxes::Timing::AfterFrame)),
      modelExporter_(
          QtPictureExportDialogs(this), std::make_shared<MessageBoxes>(this, MessageBoxes::Timing::AfterFrame),
          ShownTextureImage, &loop_.Textures().Textures(),
          [this] {
              return SceneView{BuildWorldMatrix(Params), drawPanel_->width(), drawPanel_->height()};
          },
          [this] { return project_->FileName(); }),
      pdfExport_(this), messages_(std::make_shared<MessageBoxes>(this))
{
    setObjectName("MainForm");
    project_ = new ProjectSession(*this, QtProjectDialogs(this), std::make_shared<MessageBoxes>(this));
    project_->SetCaption(ProgramCaption());
    resize(757, 750);

    drawPanel_ = new DrawPanel(this);
    setCentralWidget(drawPanel_);
    BuildToolbar();
    BuildMenus();
    BuildStatusBar();
    // A written file is told in the status bar, the same way for every export.
    exporter_.SetMessages(ExportMessages(std::make_shared<MessageBoxes>(this, MessageBoxes::Timing::AfterFrame)));
    modelExporter_.SetMessages(ExportMessages(std::make_shared<MessageBoxes>(this, MessageBoxes::Timing::AfterFrame)));
    pdfExport_.Messages = ExportMessages(pdfExport_.Messages);
    // Wide enough for the status bar's longest texts and the note about the path, where the
    // font is wider than designed.
    resize(std::max(width(), statusBar()->sizeHint().width()), height());

    loop_.panelSize = [this](int& w, int& h) {
        w = drawPanel_->width();
        h = drawPanel_->height();
    };
    loop_.panelPixelRatio = [this] { return drawPanel_->devicePixelRatioF(); };
    loop_.createOverlayFont = [this] { CreateFont(); };
    loop_.drawOverlay = [this] {
        // Laid out in the panel's pixels; the back buffer has the device's.
        OverlayText text = FrameRateOverlay(meter_);
        const qreal ratio = drawPanel_->devicePixelRatioF();
        text.rect = QRect((QRectF(text.rect).topLeft() * ratio).toPoint(), (QSizeF(text.rect.size()) * ratio).toSize());
        DrawOverlayText(loop_, text);
    };
    loop_.afterPresent = [this] { EndOfFrame(); };
    loop_.reportError = [this](const std::string& message) {
        // Shown once the frame has returned; further failures while it is open are not stacked.
        if (errorShown_) return;
        errorShown_ = true;
        QMetaObject::invokeMethod(
            this,
            [this, text = QString::fromStdString(message)] {
                messages_->Error(text);
                errorShown_ = false;
            },
            Qt::QueuedConnection);
    };
    connect(drawPanel_, &DrawPanel::mouseMoved, this, &MainWindow::DrawPanelMouseMove);
    connect(drawPanel_, &DrawPanel::wheelTurned, this, [this](int delta) {
        ApplyWheel(delta);
        RequestFrame();
    });
    connect(drawPanel_, &DrawPanel::viewKey, this, [this](int key, Qt::KeyboardModifiers modifiers, bool& handled) {
        handled = ApplyViewKey(key, modifiers.testFlag(Qt::ControlModifier));
        if (handled) RequestFrame();
    });
    connect(drawPanel_, &DrawPanel::resized, this, &MainWindow::RequestFrame);
    connect(drawPanel_->SaveToFileMenu(), &QAction::triggered, this, &MainWindow::SaveToFileMenuClick);
    connect(drawPanel_->InitialViewMenu(), &QAction::triggered, this, [this] {
        ResetView();
        RequestFrame();
    });
    // F6 gives the picture the keyboard (arrows turn, + and - zoom); Tab reaches it too.
    auto* toPicture = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(toPicture, &QShortcut::activated, this, [this] { drawPanel_->setFocus(Qt::ShortcutFocusReason); });
    KeepAccessKeys(menuBar());
    KeepAccessKeys(drawPanel_->PopupMenu());

    idleTimer_ = new QTimer(this);
    idleTimer_->setSingleShot(true);
    idleTimer_->setInterval(0);
    connect(idleTimer_, &QTimer::timeout, this, [this] { IdlePass(); });
    retryTimer_ = new QTimer(this);
    retryTimer_->setSingleShot(true);
    retryTimer_->setInterval(100);
    connect(retryTimer_, &QTimer::timeout, this, &MainWindow::RequestFrame);

    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) OnApplicationActive();
    });
}

MainWindow::~MainWindow()
{
    drawPanel_->Detach();
    loop_.ReleaseDevice();
}

void MainWindow::BuildToolbar()
{
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName("Panel1");
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setFixedHeight(33);
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    // QMainWindow's own menu on the menu bar holds one unlabelled tick that hides the toolbar
    // with the mode buttons; there is nothing a user would want from it.
    setContextMenuPolicy(Qt::NoContextMenu);

    addToolBar(Qt::TopToolBarArea, toolbar);

    auto addButton = [&](const char* name, const QString& caption, const QString& hint) {
        auto* button = new QToolButton(toolbar);
        button->setObjectName(name);
        button->setText(caption);
        button->setToolTip(hint);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        toolbar->addWidget(button);
        return button;
    };
    connect(addButton("SpeedButton3", tr("Сцена"), tr("Редактор сцены: оси, фон, сетки и виды")), &QToolButton::clicked,
            this, &MainWindow::ShowSceneEditor);
    connect(addButton("SpeedButton2", tr("Проект"), tr("Редактор проекта: труба, ПЭП и отражатель")),
            &QToolButton::clicked, this, &MainWindow::ShowProjectEditor);
    connect(addButton("DetailsButton", tr("Детали"), tr("Углы, точки и направления пути звука")), &QToolButton::clicked,
            this, &MainWindow::ShowDetails);
    connect(addButton("SensitivityButton", tr("Чувствительность"), tr("Промах луча при других скоростях звука")),
            &QToolButton::clicked, this, &MainWindow::ShowSensitivity);
    connect(addButton("ToleranceButton", tr("Допуски"),
                      tr("Работает ли проект во всём диапазоне температур при допусках изготовления")),
            &QToolButton::clicked, this, &MainWindow::ShowTolerance);
    connect(addButton("AcousticsButton", tr("Акустика"), tr("Волны в трубе, энергия через границу и пучок")),
            &QToolButton::clicked, this, &MainWindow::ShowAcoustics);
    toolbar->addSeparator();

    QToolButton* scale = addButton("ScaleSpeedButton", QString(), tr("Масштаб: тяните мышью вверх и вниз"));
    scale->setIcon(MagnifierIcon());
    scale->setToolButtonStyle(Qt::ToolButtonIconOnly);
    modeButtons_[static_cast<int>(ViewOperation::Scale)] = scale;
    modeButtons_[static_cast<int>(ViewOperation::MoveZ)] =
        addButton("MoveZSpeedButton", tr("Сдвиг Z"), tr("Сдвиг вдоль оси трубы (Z): тяните мышью"));
    modeButtons_[static_cast<int>(ViewOperation::RotateXY)] =
        addButton("RotateXY_SpeedButton", "X,Y", tr("Поворот вокруг осей X и Y: тяните мышью"));
    modeButtons_[static_cast<int>(ViewOperation::RotateZ)] =
        addButton("RotateZ_SpeedButton", " Z", tr("Поворот вокруг оси Z: тяните мышью"));
    for (int i = 0; i < 4; ++i) {
        modeButtons_[i]->setCheckable(true);
        connect(modeButtons_[i], &QToolButton::clicked, this,
                [this, i] { ChooseViewOperation(static_cast<ViewOperation>(i)); });
    }
}

void MainWindow::BuildMenus()
{
    using Kind = MenuEntry::Kind;
    const QString file = tr("Файл");
    const std::vector<MenuEntry> entries{
        {Kind::Command, file, tr("Новый проект"), "Ctrl+N", nullptr, false, true,
         [this] { project_->NewProjectMenuClick(); }},
        {Kind::Command, file, tr("Загрузить проект..."), "Ctrl+O", nullptr, false, true,
         [this] { project_->LoadProjectMenuClick(); }},
        {Kind::Command, file, tr("Сохранить проект"), "Ctrl+S", nullptr, false, true,
         [this] { project_->SaveProjectMenuClick(); }},
        {Kind::Command, file, tr("Сохранить проект как..."), "Ctrl+Shift+S", nullptr, false, true,
         [this] { project_->SaveProjectAsMenuClick(); }},
        {Kind::Submenu,
         file,
         tr("Последние проекты"),
         {},
         "RecentProjectsMenu",
         false,
         true,
         {},
         [this](QMenu& menu) { project_->FillRecentMenu(menu); }},
        {Kind::Separator, file, {}, {}, nullptr, false, false, {}},
        {Kind::Command,
         file,
         tr("Экспорт в STEP..."),
         {},
         "ExportStepMenu",
         true,
         false,
         [this] { modelExporter_.ExportStepMenuClick(); }},
        {Kind::Command,
         file,
         tr("Экспорт сцены в glTF..."),
         {},
         "ExportGltfMenu",
         true,
         false,
         [this] { modelExporter_.ExportGltfMenuClick(); }},
        {Kind::Separator, file, {}, {}, nullptr, false, false, {}},
        {Kind::Command, file, tr("Отчёт в PDF..."), {}, "ReportPdfAction", false, false, [this] { ReportPdfClick(); }},
        {Kind::Command, file, tr("Чертёж..."), {}, "DrawingAction", false, false, [this] { ShowDrawing(); }},
        {Kind::Command, file, tr("Выход"), "Ctrl+Q", nullptr, false, false, [this] { close(); }},
        {Kind::Submenu, {}, tr("Правка"), {}, "EditMenu", false, false, {}},
        {Kind::Command, {}, tr("Проект"), {}, nullptr, false, false, [this] { ShowProjectEditor(); }},
        {Kind::Command, {}, tr("Сцена"), {}, nullptr, false, false, [this] { ShowSceneEditor(); }},
        {Kind::Command, {}, tr("Детали"), {}, nullptr, false, false, [this] { ShowDetails(); }},
        {Kind::Command, {}, tr("Чувствительность"), {}, nullptr, false, false, [this] { ShowSensitivity(); }},
        {Kind::Command, {}, tr("Допуски"), {}, nullptr, false, false, [this] { ShowTolerance(); }},
        {Kind::Command, {}, tr("Акустика"), {}, nullptr, false, false, [this] { ShowAcoustics(); }},
        {Kind::Command, {}, tr("Подобрать..."), {}, "DesignSolverAction", false, false, [this] { ShowDesignSolver(); }},
        {Kind::Submenu, {}, "Язык / &Language", {}, "LanguageMenu", false, false, {}},
        {Kind::Command, tr("Справка"), tr("Руководство"), "F1", "GuideAction", false, false,
         [this] { OpenGuide(this); }},
        {Kind::Command, tr("Справка"), tr("О программе"), {}, "AboutAction", false, false, [this] { ShowAbout(this); }},
    };
    const BuiltMenus built = ::BuildMenus(entries, menuBar(), drawPanel_->PopupMenu());
    project_->SetMenuEntries(built.needingProject);
    project_->BuildEditMenu(built.submenus.value("EditMenu"));
    FillLanguageMenu(built.submenus.value("LanguageMenu"));
}

void MainWindow::BuildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName("FooterStatusBar");
    bar->setSizeGripEnabled(false);

    const int widths[4] = {100, 200, 150, 50};
    const QString texts[4] = {tr("Масштаб 1.000"), tr("RotX=200 RotY=200 RotZ=200 гон"), QString(),
                              QStringLiteral("FPS= xx")};
    for (int i = 0; i < 4; ++i) {
        statusPanels_[i] = new StatusPanel(texts[i], widths[i], WidestStatusText(i), bar);
        bar->addWidget(statusPanels_[i], i == 3 ? 1 : 0);
    }
    pathStateNote_ = new PathStateNote(bar);
    // The note's room is kept while it is hidden: the window is made wide enough for it, and
    // the panels do not move when it appears.
    QSizePolicy notePolicy = pathStateNote_->sizePolicy();
    notePolicy.setRetainSizeWhenHidden(true);
    pathStateNote_->setSizePolicy(notePolicy);
    bar->addPermanentWidget(pathStateNote_);
    connect(pathStateNote_, &PathStateNote::clicked, this, &MainWindow::ShowDetails);
}

bool MainWindow::Start()
{
    if (!loop_.Start()) return false;
    CreateFont();
    loop_.Textures().LoadDefaults(DataFolder().toStdString());
    AttachDevice();
    return true;
}

void MainWindow::AttachDevice()
{
    // The panel shows whatever device the loop has now (a lost device is re-created).
    drawPanel_->Follow(loop_);
}

void MainWindow::SetEditors(ProjectEditor* projectEditor, SceneEditor* sceneEditor)
{
    // The main window owns the editors it is given: they stay above it, share its taskbar
    // entry and go away with it. Editors it is given no longer are handed back unowned.
    const auto adopt = [this](QWidget* old, QWidget* given) {
        if (old && old != given && old->parent() == this) old->setParent(nullptr, old->windowFlags());
        if (given) given->setParent(this, given->windowFlags());
    };
    adopt(projectEditor_, projectEditor);
    adopt(sceneEditor_, sceneEditor);
    projectEditor_ = projectEditor;
    sceneEditor_ = sceneEditor;
    project_->SetEditors(projectEditor, sceneEditor, DataFolder());
    places_.Keep(projectEditor, QStringLiteral("PipeForm"), WindowPlaces::Side::Right);
    places_.Keep(sceneEditor, QStringLiteral("SceneForm"), WindowPlaces::Side::Left);
    if (sceneEditor) sceneEditor->PanelSize = [this] { return drawPanel_->size(); };
    if (projectEditor) {
        places_.Keep(projectEditor->DesignDialog(), QStringLiteral("DesignSolverForm"), WindowPlaces::Side::Left);
        projectEditor->ShowDesignSolver = [this] { ShowDesignSolver(); };
    }
    SetEditorsDriveStore();
    // Without continuous redrawing, a change in an editor is what asks for a frame.
    if (projectEditor)
        connect(projectEditor, &ProjectEditor::paramsChanged, this, &MainWindow::RequestFrame, Qt::UniqueConnection);
    if (sceneEditor)
        connect(sceneEditor, &SceneEditor::paramsChanged, this, &MainWindow::RequestFrame, Qt::UniqueConnection);
}

std::shared_ptr<UserMessages> MainWindow::ExportMessages(std::shared_ptr<UserMessages> boxes)
{
    return std::make_shared<StatusBarMessages>(statusBar(), std::move(boxes));
}

QString MainWindow::StatusText(int panel) const { return statusPanels_[panel]->text(); }

void MainWindow::OnActivated()
{
    loop_.RenderActive = true;
    meter_.Restart();
    RequestFrame();
}

void MainWindow::OnApplicationActive()
{
    editorsDriveStore_ = true;
    SetEditorsDriveStore();
}

void MainWindow::SetEditorsDriveStore()
{
    if (projectEditor_) projectEditor_->SetDrivesStore(editorsDriveStore_);
    if (sceneEditor_) sceneEditor_->SetDrivesStore(editorsDriveStore_);
}

void MainWindow::OnMinimized()
{
    loop_.RenderActive = false;
    editorsDriveStore_ = false;
    SetEditorsDriveStore();
    // The open editors and the details, sensitivity and tolerance windows go down with the main window, whatever the
    // window manager does with owned windows, and come back with it.
    editorsToRestore_.clear();
    for (QWidget* editor : {static_cast<QWidget*>(projectEditor_), static_cast<QWidget*>(sceneEditor_),
                            static_cast<QWidget*>(detailsWindow_), static_cast<QWidget*>(sensitivityWindow_),
                            static_cast<QWidget*>(acousticsWindow_), static_cast<QWidget*>(toleranceWindow_)}) {
        if (editor && editor->isVisible()) {
            editorsToRestore_ << editor;
            editor->hide();
        }
    }
}

void MainWindow::OnRestored()
{
    loop_.RenderActive = true;
    for (const QPointer<QWidget>& editor : std::as_const(editorsToRestore_))
        if (editor) editor->showNormal();  // also when the window manager iconified it with us
    editorsToRestore_.clear();
    // The editors may have been changed while their changes were ignored: the store follows
    // them again.
    OnApplicationActive();
    RequestFrame();
}

void MainWindow::ShowSceneEditor() { places_.Show(sceneEditor_); }

void MainWindow::ShowProjectEditor() { places_.Show(projectEditor_); }

void MainWindow::ShowDetails()
{
    if (!detailsWindow_) {
        detailsWindow_ = new DetailsWindow(this);
        detailsWindow_->ProjectFile = [this] { return project_->FileName(); };
        detailsWindow_->Messages = ExportMessages(detailsWindow_->Messages);
        places_.Keep(detailsWindow_, QStringLiteral("DetailsForm"), WindowPlaces::Side::Left);
    }
    detailsWindow_->ShowReport(MakePathReport(Params));
    places_.Show(detailsWindow_);
}

void MainWindow::ShowSensitivity()
{
    if (!sensitivityWindow_) {
        sensitivityWindow_ = new SensitivityWindow(this);
        sensitivityWindow_->Messages = ExportMessages(sensitivityWindow_->Messages);
        places_.Keep(sensitivityWindow_, QStringLiteral("SensitivityForm"), WindowPlaces::Side::Left);
    }
    sensitivityWindow_->ShowDesign(MakeSensitivityDesign(Params));
    places_.Show(sensitivityWindow_);
}

void MainWindow::ShowAcoustics()
{
    if (!acousticsWindow_) {
        acousticsWindow_ = new AcousticsWindow(this);
        places_.Keep(acousticsWindow_, QStringLiteral("AcousticsForm"), WindowPlaces::Side::Left);
    }
    acousticsWindow_->ShowDesign(MakeDesignAcoustics(Params), RodSolid(Params), PipeSolid(Params));
    places_.Show(acousticsWindow_);
}

void MainWindow::ShowTolerance()
{
    if (!toleranceWindow_) {
        toleranceWindow_ = new ToleranceWindow(this);
        toleranceWindow_->Messages = ExportMessages(toleranceWindow_->Messages);
        places_.Keep(toleranceWindow_, QStringLiteral("ToleranceForm"), WindowPlaces::Side::Left);
    }
    toleranceWindow_->ShowStore(Params);
    places_.Show(toleranceWindow_);
}

void MainWindow::ShowDesignSolver()
{
    if (!projectEditor_) return;
    DesignSolverDialog* dialog = projectEditor_->DesignDialog();
    if (dialog->isVisible())
        projectEditor_->OpenDesignSolver();  // searches again, as asked
    else
        places_.Show(dialog);  // coming on screen searches
}

void MainWindow::ShowDrawing()
{
    if (!drawingWindow_) {
        drawingWindow_ = new DrawingWindow(this);
        drawingWindow_->Messages = ExportMessages(drawingWindow_->Messages);
        places_.Keep(drawingWindow_, QStringLiteral("DrawingForm"), WindowPlaces::Side::Left);
    }
    // While it is open, every edit of the project lays the sheet out again.
    if (projectEditor_ && drawingEditor_ != projectEditor_) {
        drawingEditor_ = projectEditor_;
        const auto follow = [this] {
            if (drawingWindow_->isVisible()) ShowDesignOnDrawing();
        };
        connect(projectEditor_, &ProjectEditor::paramsChanged, drawingWindow_, follow);
        connect(projectEditor_, &ProjectEditor::documentEdited, drawingWindow_, follow);
    }
    ShowDesignOnDrawing();
    places_.Show(drawingWindow_);
}

void MainWindow::ShowDesignOnDrawing()
{
    drawingWindow_->ShowDesign(Params, projectEditor_ ? projectEditor_->Inputs().Document() : ProjectDocument{},
                               project_->FileName());
}

void MainWindow::ReportPdfClick()
{
    const QImage picture = RecordPicture();
    DesignRecord record = MakeDesignRecord(Params, QDir::toNativeSeparators(project_->FileName()).toStdString());
    if (projectEditor_) record.Document = projectEditor_->Inputs().Document();
    pdfExport_.Save(record, picture);
}

QImage MainWindow::RecordPicture()
{
    // The panel's view at its device pixels, drawn once more without the frame rate.
    const QSize view = drawPanel_->size();
    QImage picture;
    QString error;
    if (!RenderPicture(loop_, PictureFrame{view * drawPanel_->devicePixelRatioF(), view}, picture, error))
        picture = QImage();
    RequestFrame();  // the panel's back buffer was made anew for the picture
    return picture;
}

void MainWindow::PlaceAtStart() { places_.Restore(); }

void MainWindow::ReopenWindows()
{
    if (WindowPlaces::WasOpen(QStringLiteral("PipeForm"))) ShowProjectEditor();
    if (WindowPlaces::WasOpen(QStringLiteral("SceneForm"))) ShowSceneEditor();
    if (WindowPlaces::WasOpen(QStringLiteral("DetailsForm"))) ShowDetails();
    if (WindowPlaces::WasOpen(QStringLiteral("SensitivityForm"))) ShowSensitivity();
    if (WindowPlaces::WasOpen(QStringLiteral("ToleranceForm"))) ShowTolerance();
    if (WindowPlaces::WasOpen(QStringLiteral("AcousticsForm"))) ShowAcoustics();
    if (WindowPlaces::WasOpen(QStringLiteral("DesignSolverForm"))) ShowDesignSolver();
    activateWindow();
}

void MainWindow::CreateFont()
{
    // The text keeps its size on the screen at any scale: the panel's device pixels per inch.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpiY = qRound((screen ? screen->logicalDotsPerInchY() : 96) * drawPanel_->devicePixelRatioF());
    CreateOverlayFont(loop_, dpiY);
}

void MainWindow::EndOfFrame()
{
    if (exporter_.SavePending()) {
        // The file gets a frame of its own, at its own size, of what the panel shows.
        exporter_.PerformPendingSave([this](QSize size, QImage& picture) {
            QString error;
            return RenderPicture(loop_, PictureFrame{size, drawPanel_->size()}, picture, error);
        });
        RequestFrame();  // the panel's back buffer was made anew for the picture
    }
    statusPanels_[0]->setText(ScaleStatusText(Params));
    statusPanels_[1]->setText(RotationStatusText(Params));
    statusPanels_[2]->setText(ShiftStatusText(Params));
    meter_.CountFrame();
    statusPanels_[3]->setText(FrameRateStatusText(meter_.FrameRate));
    ShowPathReport();
}

void MainWindow::ShowPathReport()
{
    const PathReport report = MakePathReport(Params);
    pathStateNote_->ShowReport(report);
    if (detailsWindow_) detailsWindow_->ShowReport(report);
    if (sensitivityWindow_) sensitivityWindow_->ShowDesign(MakeSensitivityDesign(Params));
    if (acousticsWindow_) acousticsWindow_->ShowDesign(report.Sound, RodSolid(Params), PipeSolid(Params));
    if (toleranceWindow_) toleranceWindow_->ShowStore(Params);
}

void MainWindow::ChooseViewOperation(ViewOperation sender)
{
    viewOperations_.ChooseViewOperation(sender);
    for (int i = 0; i < 4; ++i) modeButtons_[i]->setChecked(viewOperations_.IsDown(static_cast<ViewOperation>(i)));
}

void MainWindow::DrawPanelMouseMove(Qt::MouseButtons buttons, int x, int y)
{
    ApplyMouseMove(viewOperations_, pointer_, buttons.testFlag(Qt::LeftButton), buttons.testFlag(Qt::RightButton), x,
                   y);
    if (buttons & (Qt::LeftButton | Qt::RightButton)) RequestFrame();
}

void MainWindow::SaveToFileMenuClick()
{
    const int maxSide = std::max(1, loop_.MaxPictureSize());
    const QSize size = DefaultPictureSize(drawPanel_->size(), loop_.ScreenBackBufferHeight(), maxSide);
    exporter_.SaveToFileMenuClick(size, maxSide);
    RequestFrame();
}

void MainWindow::RequestFrame()
{
    if (!idleTimer_->isActive()) idleTimer_->start();
}

bool MainWindow::FramePending() const { return idleTimer_->isActive() || retryTimer_->isActive(); }

bool MainWindow::IdlePass()
{
    idleTimer_->stop();  // this pass serves any frame asked for so far
    const bool done = loop_.Idle();
    AttachDevice();
    if (done) {
        retryTimer_->start();
    } else if (loop_.RenderActive && (!sceneEditor_ || sceneEditor_->ContinuousRedraw())) {
        RequestFrame();
    }
    return done;
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized() && !minimized_) {
            minimized_ = true;
            OnMinimized();
        } else if (!isMinimized() && minimized_) {
            minimized_ = false;
            OnRestored();
        }
    }
    QMainWindow::changeEvent(event);
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) OnActivated();
    if (event->type() == QEvent::Close) {
        if (!project_->MaybeSave()) {
            event->ignore();
            return true;
        }
        places_.Save();
        QCoreApplication::quit();
    }
    return QMainWindow::event(event);
}
