#include "OverlayText.h"

#include <cmath>

bool CreateOverlayFont(FrameLoop& loop, int dpiY)
{
    loop.Font.reset();
    d3d::Device* device = loop.GetDevice();
    if (!device) return false;
    const int height = -static_cast<int>(std::lround(28.0 * dpiY / 72.0));
    constexpr int FW_BOLD = 700;
    return d3d::SUCCEEDED(device->CreateFont(height, FW_BOLD, "Arial", loop.Font)) && loop.Font;
}

void DrawOverlayText(FrameLoop& loop, const OverlayText& text)
{
    if (!loop.Font) return;
    const QRect& r = text.rect;
    const d3d::RECT rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    loop.Font->DrawText(text.text.toStdString(), rect, d3d::DT_WORDBREAK,
                        static_cast<d3d::D3DCOLOR>(text.colour.rgba()));
}
