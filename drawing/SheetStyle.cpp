#include "SheetStyle.h"

double StrokeWidth(Stroke stroke)
{
    switch (stroke) {
    case Stroke::Outline:
        return 0.5;
    case Stroke::Frame:
        return 0.7;
    case Stroke::Thin:
    case Stroke::Centre:
    case Stroke::Hidden:
        break;
    }
    return 0.25;
}

std::vector<double> StrokeDashes(Stroke stroke)
{
    switch (stroke) {
    case Stroke::Centre:
        return {12, 2, 1, 2};
    case Stroke::Hidden:
        return {3, 1.5};
    case Stroke::Outline:
    case Stroke::Thin:
    case Stroke::Frame:
        break;
    }
    return {};
}
