#include "ScenePicture.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using namespace d3d;

QSize DefaultPictureSize(QSize viewSize, int screenBackBufferHeight, int maxSide)
{
    const double aspect = viewSize.height() > 0 ? double(std::max(viewSize.width(), 1)) / viewSize.height() : 1.0;
    double width = screenBackBufferHeight * aspect, height = screenBackBufferHeight;
    const double shrink = std::min(1.0, maxSide / std::max(width, height));
    return QSize(std::max(1, int(std::lround(width * shrink))), std::max(1, int(std::lround(height * shrink))));
}

namespace {

HRESULT RenderSurface(FrameLoop& loop, const PictureFrame& frame, Surface& out)
{
    Device* device = loop.GetDevice();
    if (device == nullptr || frame.size.isEmpty()) return E_FAIL;
    const QSize view = frame.viewSize.isEmpty() ? frame.size : frame.viewSize;
    HRESULT result = device->ResizeBackBuffer(frame.size.width(), frame.size.height());
    if (FAILED(result)) return result;
    // The panel's height fits the picture's height; the width follows the picture.
    const float viewHeight = static_cast<float>(view.height());
    const float viewWidth = viewHeight * frame.size.width() / frame.size.height();
    // The frame-rate counter is the window's: a picture for a file or a report goes without it.
    result = loop.DrawFrame(viewWidth, viewHeight, false);
    if (SUCCEEDED(result)) result = device->GetBackBuffer(out);
    return result;
}

QImage PictureImage(const Surface& surface)
{
    QImage image(surface.width, surface.height, QImage::Format_RGB32);
    for (int y = 0; y < surface.height; ++y) {
        auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < surface.width; ++x) line[x] = surface.At(x, y) | 0xFF000000u;
    }
    return image;
}

}  // namespace

bool RenderPicture(FrameLoop& loop, const PictureFrame& frame, QImage& out, QString& error)
{
    Surface surface;
    if (FAILED(RenderSurface(loop, frame, surface))) {
        error = QCoreApplication::translate("ScenePicture", "картинку не удалось построить");
        return false;
    }
    out = PictureImage(surface);
    return true;
}

OffscreenScene::OffscreenScene() : loop_(FrameLoop::OpenGL()) {}

OffscreenScene::~OffscreenScene() = default;

bool OffscreenScene::Create(QString& error)
{
    if (!loop_.Start()) {
        error = QCoreApplication::translate("ScenePicture",
                                            "нет устройства OpenGL 3.3 (нужен дисплей X, например xvfb-run -a)");
        return false;
    }
    return true;
}

bool OffscreenScene::Render(const PictureFrame& frame, QImage& out, QString& error)
{
    const int most = loop_.MaxPictureSize();
    if (frame.size.isEmpty() || frame.size.width() > most || frame.size.height() > most) {
        error = QCoreApplication::translate("ScenePicture", "размер %1 x %2 вне пределов 1..%3")
                    .arg(frame.size.width())
                    .arg(frame.size.height())
                    .arg(most);
        return false;
    }
    return RenderPicture(loop_, frame, out, error);
}
