#pragma once
// Text drawn over the scene (the frame rate), in the frame loop's overlay font.
#include "FrameLoop.h"

#include <QColor>
#include <QRect>
#include <QString>

struct OverlayText {
    QString text;
    QRect rect;  // back-buffer pixels; the text is word-wrapped in it
    QColor colour;
};

// Makes the loop's overlay font, a bold 28-point "Arial" for a screen of dpiY pixels per inch.
// False when the device cannot: the loop then has no font and the overlay is skipped.
bool CreateOverlayFont(FrameLoop& loop, int dpiY);

// Draws the text in the loop's font; does nothing without one.
void DrawOverlayText(FrameLoop& loop, const OverlayText& text);
