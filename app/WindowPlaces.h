#pragma once
// Where the program's windows are: the main window and the windows it owns (the editors, the
// details, the sensitivity and any window added later). Each window is kept under a name in
// the settings ("MainForm", "PipeForm", ...): its place and whether it was open are saved when
// the main window closes and put back at start. Every place is fitted into the available area
// of a screen at any scale, so no title bar is ever off screen, and a window last seen on a
// screen that is gone comes back on the main window's.
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

// `frame` moved, and shrunk where it is larger, so that it lies within `area`.
QRect FitInto(const QRect& frame, const QRect& area);

class WindowPlaces {
public:
    // Which side of the main window a kept window opens on the first time.
    enum class Side { Right, Left };

    // Where a window's frame goes beside the main window's on the screen: on `side` where it
    // fits, else on the other; where neither side has room for it, on the side with more room,
    // narrowed to that room down to `narrowest`, so it covers as little of the main window as it
    // can (a Детали window of 600 pixels beside a main window in the middle of a 1600-pixel
    // screen is narrowed to the 420 there, not laid over the main window).
    static QRect BesideFrame(const QRect& main, const QRect& screen, const QRect& frame, int narrowest, Side side);

    explicit WindowPlaces(QWidget& main) : main_(main) {}

    // Keeps `window` under `name`: its place and whether it is open. The first time it is shown
    // it opens beside the main window on `side` (the other side when there is no room), not
    // over the main window or another kept window; later it stays where the user put it. A
    // window kept under a name already kept replaces that one; nullptr forgets the name. A
    // window placed in the last run goes back there at once.
    void Keep(QWidget* window, const QString& name, Side side);
    // Shows a kept window (placed beside the main window the first time), raised and active.
    void Show(QWidget* window);

    // Before the main window is first shown: the main window where it was in the last run,
    // else at its first size in the middle of the primary screen, fitted to the screen either
    // way. False when the main window had no place yet.
    bool Restore();
    // Whether the window kept under name was open when the program last closed.
    static bool WasOpen(const QString& name);
    // Keeps every window's place, and whether each is open. A window never placed keeps no
    // place, so it is still placed beside the main window when first shown.
    void Save() const;

private:
    struct Kept {
        QPointer<QWidget> window;
        QString name;
        Side side;
    };
    void PlaceBeside(QWidget& window, Side side);
    const Kept* Find(const QWidget* window) const;

    QWidget& main_;
    std::vector<Kept> kept_;
};
