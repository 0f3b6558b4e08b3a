#include "GLOverlayFont.h"

#include "GLDevice.h"

namespace d3d {

GLOverlayFont::GLOverlayFont(GLDevice* device, const QFont& font) : device_(device), font_(font) {}

void GLOverlayFont::DrawText(const std::string& text, const RECT& rect, uint32_t format, D3DCOLOR color)
{
    if (!device_.isNull()) device_->DrawOverlayText(font_, text, rect, format, color, Scale());
}

}  // namespace d3d
