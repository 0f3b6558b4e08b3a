#pragma once
// A start that fails where no window can be shown ends with one line, in the run's language, on
// standard error and exit code 1: no display at all (Qt would print its own English text and abort
// with a core dump), or a platform that shows no windows (offscreen, minimal), where the
// start-up error box would wait for ever for a click nobody can give.
//
// What Qt says during the start is held back: passed on once the start has succeeded, dropped
// when it fails with that one line.
#include <QString>

#include <functional>

// Runs work (HoldStartMessages, GuardDisplayLossFromStart) where the run's language is spoken:
// before the first application object, under one of a moment, so that the lines it makes for a
// failed start are translated.
void InRunLanguage(int& argc, char** argv, const std::function<void()>& work);

// From here on Qt's messages are held. Call before the application object is created: Qt
// reports a platform that cannot start as a fatal message, which becomes the line.
void HoldStartMessages();

// The start is through (or fails where a window can say so): held messages are passed on and
// later ones go straight out. Does nothing when nothing is held.
void PassStartMessages();

// Whether the window system of the running application shows windows to anyone.
bool PlatformShowsWindows();

// A failed start told where no window can tell it: held messages are dropped and
// "Не удалось запустить программу: " with the reason goes to standard error as one line.
void PrintStartFailure(const QString& reason);
