#include "GLDirect3D.h"

#include "GLDevice.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace d3d {

HRESULT GLDirect3D::GetScreenSize(int& width, int& height)
{
    const QScreen* screen = qGuiApp != nullptr ? QGuiApplication::primaryScreen() : nullptr;
    if (screen == nullptr) return D3DERR_NOTAVAILABLE;
    const QSize size = screen->geometry().size();
    const qreal ratio = screen->devicePixelRatio();
    width = static_cast<int>(std::lround(size.width() * ratio));
    height = static_cast<int>(std::lround(size.height() * ratio));
    return S_OK;
}

HRESULT GLDirect3D::CreateDevice(const PresentParameters& params, std::unique_ptr<Device>& out)
{
    out.reset();
    HRESULT result = S_OK;
    std::unique_ptr<GLDevice> device = GLDevice::Create(params, result);
    if (!device) return result;
    out = std::move(device);
    return S_OK;
}

}  // namespace d3d
