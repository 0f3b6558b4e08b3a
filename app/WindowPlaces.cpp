#include "WindowPlaces.h"

#include "project/AppSettings.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QVariant>

#include <algorithm>

namespace {

const QString MainName = QStringLiteral("MainForm");
const char* const PlacedProperty = "placed";
constexpr int Gap = 8;  // between the main window and a window beside it

QRect FrameOf(const QWidget& window)
{
    // Before a window is first shown the window manager has given it no frame: its title bar
    // is reckoned at the usual height, so that it too stays on the screen.
    if (window.isVisible()) return window.frameGeometry();
    const QRect inside = window.geometry();
    const int titleBar = 32, border = 4;
    return inside.adjusted(-border, -titleBar, border, border);
}

// Puts the window so that its frame is `frame` (the size of the inside follows the frame's).
void SetFrame(QWidget& window, const QRect& frame)
{
    const QRect now = FrameOf(window);
    const QRect inside = window.geometry();
    const QMargins margins(inside.left() - now.left(), inside.top() - now.top(), now.right() - inside.right(),
                           now.bottom() - inside.bottom());
    const QRect wanted = frame.marginsRemoved(margins);
    if (wanted != inside) window.setGeometry(QRect(wanted.topLeft(), wanted.size().expandedTo(window.minimumSize())));
}

// The available area of the screen the frame mostly lies on; of `fallback` when on none.
QRect AvailableArea(const QRect& frame, const QScreen* fallback)
{
    const QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry().intersected(frame);
        const qint64 area = qint64(common.width()) * common.height();
        if (!common.isEmpty() && area > bestArea) best = screen, bestArea = area;
    }
    if (!best) best = fallback ? fallback : QGuiApplication::primaryScreen();
    return best ? best->availableGeometry() : frame;
}

void FitIntoScreen(QWidget& window, const QScreen* fallback)
{
    if (QLayout* layout = window.layout()) layout->activate();  // its own size first
    const QRect frame = FrameOf(window);
    SetFrame(window, FitInto(frame, AvailableArea(frame, fallback)));
}

}  // namespace

QRect FitInto(const QRect& frame, const QRect& area)
{
    const QSize size = frame.size().boundedTo(area.size());
    const int x = std::clamp(frame.left(), area.left(), area.left() + area.width() - size.width());
    const int y = std::clamp(frame.top(), area.top(), area.top() + area.height() - size.height());
    return QRect(QPoint(x, y), size);
}

void WindowPlaces::Keep(QWidget* window, const QString& name, Side side)
{
    kept_.erase(std::remove_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.name == name || !k.window; }),
                kept_.end());
    if (!window) return;
    kept_.push_back({window, name, side});
    // Back where it was in the last run, when it was placed then.
    if (!window->property(PlacedProperty).toBool() && window->restoreGeometry(AppSettings::WindowGeometry(name))) {
        window->setProperty(PlacedProperty, true);
        FitIntoScreen(*window, main_.screen());
    }
}

const WindowPlaces::Kept* WindowPlaces::Find(const QWidget* window) const
{
    for (const Kept& k : kept_)
        if (k.window == window) return &k;
    return nullptr;
}

void WindowPlaces::Show(QWidget* window)
{
    if (!window) return;
    if (!window->property(PlacedProperty).toBool()) {
        window->setProperty(PlacedProperty, true);
        const Kept* kept = Find(window);
        PlaceBeside(*window, kept ? kept->side : Side::Right);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

QRect WindowPlaces::BesideFrame(const QRect& main, const QRect& screen, const QRect& frame, int narrowest, Side side)
{
    const int roomRight = screen.right() - main.right() - Gap, roomLeft = main.left() - Gap - screen.left();
    const bool rightFits = frame.width() <= roomRight, leftFits = frame.width() <= roomLeft;
    bool onRight = side == Side::Right ? (rightFits || !leftFits) : !(leftFits || !rightFits);
    int width = frame.width();
    if (!rightFits && !leftFits) {
        onRight = roomRight > roomLeft || (roomRight == roomLeft && side == Side::Right);
        width = std::max(std::min(width, narrowest), std::max(onRight ? roomRight : roomLeft, 0));
    }
    const int x = onRight ? main.right() + 1 + Gap : main.left() - Gap - width;
    return QRect(QPoint(x, main.top()), QSize(width, frame.height()));
}

void WindowPlaces::PlaceBeside(QWidget& window, Side side)
{
    if (QLayout* layout = window.layout()) layout->activate();  // its size before it is first shown
    const QRect main = FrameOf(main_);
    const QRect screen = AvailableArea(main, main_.screen());
    const QRect current = FrameOf(window);
    // The narrowest the window's contents allow, with its frame.
    const int narrowest =
        std::max(window.minimumWidth(), window.minimumSizeHint().width()) + current.width() - window.width();
    QRect frame = BesideFrame(main, screen, current, narrowest, side);
    // Lower down when another open window is already there.
    for (const Kept& other : kept_) {
        if (!other.window || other.window == &window || !other.window->isVisible()) continue;
        const QRect taken = FrameOf(*other.window);
        if (taken.intersects(frame)) frame.moveTop(taken.bottom() + 1 + Gap);
    }
    SetFrame(window, FitInto(frame, screen));
}

bool WindowPlaces::Restore()
{
    // A window placed in the last run is not placed beside the main window again.
    const bool restored = main_.restoreGeometry(AppSettings::WindowGeometry(MainName));
    if (!restored) {
        const QRect screen = AvailableArea(FrameOf(main_), QGuiApplication::primaryScreen());
        QRect frame = FitInto(FrameOf(main_), screen);
        frame.moveCenter(screen.center());
        SetFrame(main_, FitInto(frame, screen));
    }
    FitIntoScreen(main_, QGuiApplication::primaryScreen());
    return restored;
}

bool WindowPlaces::WasOpen(const QString& name) { return AppSettings::WindowOpen(name); }

void WindowPlaces::Save() const
{
    AppSettings::SetWindowGeometry(MainName, main_.saveGeometry());
    for (const Kept& k : kept_) {
        if (!k.window) continue;
        if (k.window->property(PlacedProperty).toBool())
            AppSettings::SetWindowGeometry(k.name, k.window->saveGeometry());
        AppSettings::SetWindowOpen(k.name, k.window->isVisible());
    }
}
