#pragma once
// A start without a usable display ends with one Russian line on standard error and exit
// code 1, instead of Qt's own English text and an abort with a core dump.
//
// Live it across the construction of the application object: Qt reports a platform that
// cannot start as a fatal message, which the guard turns into that line. What Qt says
// meanwhile is held back and passed on once the start has succeeded.
class DisplayStartGuard {
public:
    DisplayStartGuard();
    ~DisplayStartGuard() { Passed(); }
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;

    // The application object exists: Qt's messages go where they went before.
    void Passed();

private:
    bool active_ = true;
};

// Whether the window system of the running application shows windows to anyone: the
// "offscreen" and "minimal" platforms do not, so a message box there would wait for ever.
bool PlatformShowsWindows();

// A failed start told where no window can tell it: one line on standard error.
void PrintStartFailure(const char* reason);
