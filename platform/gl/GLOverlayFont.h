#pragma once
// Overlay text drawn into the device's back buffer with Qt's font machinery.
#include "platform/Device.h"

#include <QFont>
#include <QPointer>

namespace d3d {

class GLDevice;

class GLOverlayFont : public OverlayFont {
public:
    GLOverlayFont(GLDevice* device, const QFont& font);

    // Left- and top-aligned in the rectangle and clipped to it; DT_WORDBREAK breaks lines
    // between words at its right edge. Does nothing once the device is gone.
    void DrawText(const std::string& text, const RECT& rect, uint32_t format, D3DCOLOR color) override;

    const QFont& Font() const { return font_; }

private:
    QPointer<GLDevice> device_;
    QFont font_;
};

}  // namespace d3d
