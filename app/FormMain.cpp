#include "FormMain.h"

#include "AccessKeys.h"
#include "DrawPanel.h"
#include "ScenePicture.h"
#include "editors/PipeUnit.h"
#include "editors/SceneUnit.h"
#include "StatusTexts.h"
#include "model/Params.h"
#include "platform/gl/GLDevice.h"
#include "platform/gl/GLDirect3D.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const MainCaption = "Расчет хордового преобразователя (DirectX 9)";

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

TMainForm::TMainForm(FrameLoop::Direct3DFactory createDirect3D, QWidget* parent)
    : QMainWindow(parent), loop_(std::move(createDirect3D)), exporter_(QtPictureExportDialogs(this))
{
    setObjectName("MainForm");
    setWindowTitle(MainCaption);
    resize(757, 750);

    drawPanel_ = new DrawPanel(this);
    setCentralWidget(drawPanel_);
    BuildToolbar();
    BuildMenus();
    BuildStatusBar();

    loop_.panelSize = [this](int& w, int& h) {
        w = drawPanel_->width();
        h = drawPanel_->height();
    };
    loop_.panelPixelRatio = [this] { return drawPanel_->devicePixelRatioF(); };
    loop_.createOverlayFont = [this] { CreateFont(); };
    loop_.drawOverlay = [this] { DrawFrameRate(meter_, loop_.Font.get()); };
    loop_.afterPresent = [this] { EndOfFrame(); };
    loop_.reportError = [this](const std::string& message) {
        // Shown once the frame has returned; further failures while it is open are not stacked.
        if (errorShown_) return;
        errorShown_ = true;
        QMetaObject::invokeMethod(
            this,
            [this, text = QString::fromStdString(message)] {
                QMessageBox::warning(this, windowTitle(), text);
                errorShown_ = false;
            },
            Qt::QueuedConnection);
    };
    connect(drawPanel_, &DrawPanel::mouseMoved, this, &TMainForm::DrawPanelMouseMove);
    connect(drawPanel_, &DrawPanel::wheelTurned, this, [this](int delta) {
        ApplyWheel(delta);
        RequestFrame();
    });
    connect(drawPanel_, &DrawPanel::viewKey, this,
            [this](int key, Qt::KeyboardModifiers modifiers, bool& handled) {
                handled = ApplyViewKey(key, modifiers.testFlag(Qt::ControlModifier));
                if (handled) RequestFrame();
            });
    connect(drawPanel_, &DrawPanel::resized, this, &TMainForm::RequestFrame);
    connect(drawPanel_->SaveToFileMenu(), &QAction::triggered, this, &TMainForm::SaveToFileMenuClick);
    connect(drawPanel_->InitialViewMenu(), &QAction::triggered, this, [this] {
        ResetView();
        RequestFrame();
    });
    KeepAccessKeys(menuBar());

    idleTimer_ = new QTimer(this);
    idleTimer_->setSingleShot(true);
    idleTimer_->setInterval(0);
    connect(idleTimer_, &QTimer::timeout, this, [this] { IdlePass(); });
    retryTimer_ = new QTimer(this);
    retryTimer_->setSingleShot(true);
    retryTimer_->setInterval(100);
    connect(retryTimer_, &QTimer::timeout, this, &TMainForm::RequestFrame);

    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) applicationEventsMainActivate();
    });
}

TMainForm::~TMainForm()
{
    drawPanel_->SetSource(nullptr);
    loop_.ReleaseDevice();
}

void TMainForm::BuildToolbar()
{
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName("Panel1");
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setFixedHeight(33);
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);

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
    connect(addButton("SpeedButton3", "Сцена", "Система координат"), &QToolButton::clicked, this,
            &TMainForm::GeometryMenuClick);
    connect(addButton("SpeedButton2", "Проект", "Труба"), &QToolButton::clicked, this, &TMainForm::ProjectViewClick);
    addButton("DetailsButton", "Детали", "Найди центр картинки");
    toolbar->addSeparator();

    QToolButton* scale = addButton("ScaleSpeedButton", QString(), "Масштаб картинки");
    scale->setIcon(MagnifierIcon());
    scale->setToolButtonStyle(Qt::ToolButtonIconOnly);
    modeButtons_[static_cast<int>(ViewOperation::Scale)] = scale;
    modeButtons_[static_cast<int>(ViewOperation::MoveZ)] = addButton("MoveZSpeedButton", "Сдвиг Z", "Тяни картинку мышкой");
    modeButtons_[static_cast<int>(ViewOperation::RotateXY)] = addButton("RotateXY_SpeedButton", "X,Y", "Поворот X");
    modeButtons_[static_cast<int>(ViewOperation::RotateZ)] = addButton("RotateZ_SpeedButton", " Z", "Поворот X");
    for (int i = 0; i < 4; ++i) {
        modeButtons_[i]->setCheckable(true);
        connect(modeButtons_[i], &QToolButton::clicked, this,
                [this, i] { ChooseViewOperation(static_cast<ViewOperation>(i)); });
    }
}

void TMainForm::BuildMenus()
{
    QMenu* file = menuBar()->addMenu("Файл");
    // There is no project file: the editors' controls hold the project while the program runs.
    file->addAction("Загрузить проект")->setEnabled(false);
    file->addAction("Сохранить проект как...")->setEnabled(false);
    file->addSeparator();
    connect(file->addAction("Выход"), &QAction::triggered, this, &QWidget::close);
    connect(menuBar()->addAction("Проект"), &QAction::triggered, this, &TMainForm::ProjectViewClick);
    connect(menuBar()->addAction("Сцена"), &QAction::triggered, this, &TMainForm::GeometryMenuClick);
}

void TMainForm::BuildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName("FooterStatusBar");
    bar->setSizeGripEnabled(false);

    const int widths[4] = {100, 200, 150, 50};
    const char* texts[4] = {"Масштаб 1.000", "RoX=200 RotY=200 RotZ=200 (град)", "", "FPS= xx"};
    for (int i = 0; i < 4; ++i) {
        statusPanels_[i] = new QLabel(texts[i], bar);
        statusPanels_[i]->setMinimumWidth(widths[i]);
        statusPanels_[i]->setFrameShape(QFrame::Panel);
        statusPanels_[i]->setFrameShadow(QFrame::Sunken);
        bar->addWidget(statusPanels_[i], i == 3 ? 1 : 0);
    }
}

bool TMainForm::FormCreate()
{
    if (FAILED(loop_.InitDevice()) || loop_.GetDevice() == nullptr) return false;
    CreateFont();
    loop_.LoadDefaultTextures((QCoreApplication::applicationDirPath() + "/").toStdString());
    AttachDevice();
    return true;
}

void TMainForm::AttachDevice()
{
    // The panel shows the back buffer of whatever device the loop has now (a lost device is
    // re-created); a presented frame goes onto the panel at once, and where the platform
    // paces buffer swaps by the display, so are the frames.
    auto* device = dynamic_cast<GLDevice*>(loop_.GetDevice());
    if (device && !device->onPresent) device->onPresent = [this] { drawPanel_->ShowBackBuffer(); };
    if (drawPanel_->Source() != device) drawPanel_->SetSource(device);
}

void TMainForm::SetEditors(TPipeForm* pipeForm, TSceneForm* sceneForm)
{
    pipeForm_ = pipeForm;
    sceneForm_ = sceneForm;
    // Without continuous redrawing, a change in an editor is what asks for a frame.
    if (pipeForm) connect(pipeForm, &TPipeForm::paramsChanged, this, &TMainForm::RequestFrame);
    if (sceneForm) connect(sceneForm, &TSceneForm::paramsChanged, this, &TMainForm::RequestFrame);
}

QString TMainForm::StatusText(int panel) const { return statusPanels_[panel]->text(); }

void TMainForm::FormActivate()
{
    loop_.RenderActive = true;
    meter_.Restart();
    RequestFrame();
}

void TMainForm::applicationEventsMainActivate()
{
    Params.ParamsActive = 1;
    if (pipeForm_) pipeForm_->UpDateParams(this);
    if (sceneForm_) sceneForm_->UpDateParams(this);
}

void TMainForm::applicationEventsMainMinimize()
{
    loop_.RenderActive = false;
    Params.ParamsActive = 0;
}

void TMainForm::applicationEventsMainRestore()
{
    loop_.RenderActive = true;
    Params.ParamsActive = 1;
    RequestFrame();
}

void TMainForm::GeometryMenuClick() { ShowEditor(sceneForm_, false); }

void TMainForm::ProjectViewClick() { ShowEditor(pipeForm_, true); }

void TMainForm::ShowEditor(QWidget* editor, bool preferRight)
{
    if (!editor) return;
    // The first time, an editor opens beside the main window instead of over the picture:
    // the project editor on its right, the scene editor on its left, each on the other side
    // when there is no room. Later it stays wherever the user put it.
    if (!editor->property("placed").toBool()) {
        editor->setProperty("placed", true);
        if (QLayout* layout = editor->layout()) layout->activate();  // its fixed size before it is first shown
        const QRect screen = this->screen()->availableGeometry();
        const QRect main = frameGeometry();
        const int width = editor->frameGeometry().width(), height = editor->frameGeometry().height();
        const int right = main.right() + 8, left = main.left() - 8 - width;
        const bool rightFits = right + width <= screen.right(), leftFits = left >= screen.left();
        int x = preferRight ? (rightFits || !leftFits ? right : left) : (leftFits || !rightFits ? left : right);
        x = std::clamp(x, screen.left(), std::max(screen.left(), screen.right() - width));
        const int y = std::clamp(main.top(), screen.top(), std::max(screen.top(), screen.bottom() - height));
        editor->move(x, y);
    }
    editor->show();
    editor->raise();
    editor->activateWindow();
}

void TMainForm::CreateFont()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpiY = screen ? qRound(screen->logicalDotsPerInchY()) : 96;
    CreateOverlayFont(loop_.GetDevice(), dpiY, loop_.Font);
}

void TMainForm::EndOfFrame()
{
    if (Params.SavePending) {
        // The file gets a frame of its own, at its own size, of what the panel shows.
        exporter_.PerformPendingSave([this](QSize size, Surface& picture) {
            return RenderPicture(loop_, PictureFrame{size, drawPanel_->size()}, picture);
        });
        RequestFrame();  // the panel's back buffer was made anew for the picture
    }
    statusPanels_[0]->setText(ScaleStatusText(Params));
    statusPanels_[1]->setText(RotationStatusText(Params));
    statusPanels_[2]->setText(ShiftStatusText(Params));
    meter_.CountFrame();
    statusPanels_[3]->setText(FrameRateStatusText(meter_.FrameRate));
}

void TMainForm::ChooseViewOperation(ViewOperation sender)
{
    viewOperations_.ChooseViewOperation(sender);
    for (int i = 0; i < 4; ++i) modeButtons_[i]->setChecked(viewOperations_.IsDown(static_cast<ViewOperation>(i)));
}

void TMainForm::DrawPanelMouseMove(Qt::MouseButtons buttons, int x, int y)
{
    ApplyMouseMove(viewOperations_, buttons.testFlag(Qt::LeftButton), buttons.testFlag(Qt::RightButton), x, y);
    if (buttons & (Qt::LeftButton | Qt::RightButton)) RequestFrame();
}

void TMainForm::SaveToFileMenuClick()
{
    const Device* device = loop_.GetDevice();
    const int maxSide = device ? device->MaxBackBufferSize() : 1;
    const QSize size = DefaultPictureSize(drawPanel_->size(), loop_.PresentParams().BackBufferHeight, maxSide);
    setWindowTitle(exporter_.SaveToFileMenuClick(size, maxSide));
    RequestFrame();
}

void TMainForm::RequestFrame()
{
    if (!idleTimer_->isActive()) idleTimer_->start();
}

bool TMainForm::FramePending() const { return idleTimer_->isActive() || retryTimer_->isActive(); }

bool TMainForm::IdlePass()
{
    idleTimer_->stop();  // this pass serves any frame asked for so far
    const bool done = loop_.Idle();
    AttachDevice();
    if (done) {
        retryTimer_->start();
    } else if (loop_.RenderActive && Params.ContinuousRedraw) {
        RequestFrame();
    }
    return done;
}

void TMainForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized() && !minimized_) {
            minimized_ = true;
            applicationEventsMainMinimize();
        } else if (!isMinimized() && minimized_) {
            minimized_ = false;
            applicationEventsMainRestore();
        }
    }
    QMainWindow::changeEvent(event);
}

bool TMainForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) FormActivate();
    if (event->type() == QEvent::Close) QCoreApplication::quit();
    return QMainWindow::event(event);
}

int RunProgram(QApplication& app)
{
    app.setQuitOnLastWindowClosed(false);  // the main window's close ends the program
    auto mainForm = std::make_unique<TMainForm>([] { return std::unique_ptr<Direct3D>(new GLDirect3D); });
    if (!mainForm->FormCreate()) {
        QMessageBox box(QMessageBox::NoIcon, MainCaption, "Error initializing Direct3D...", QMessageBox::Ok);
        box.exec();
        return 1;
    }
    TMainForm* form = mainForm.get();
    TPipeForm pipeForm([form] { return form->Loop().GetDevice(); });
    TSceneForm sceneForm;
    mainForm->SetEditors(&pipeForm, &sceneForm);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    mainForm->move(screen.center() - mainForm->rect().center());
    mainForm->show();
    mainForm->activateWindow();
    const int result = app.exec();

    ReleaseTextures(Params);
    mainForm.reset();
    return result;
}
