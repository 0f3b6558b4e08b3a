#include "PanelView.h"

#include "FrameLoop.h"

#include "platform/gl/GLDevice.h"
#include "platform/gl/PanelWindow.h"

PanelView::PanelView() : window_(new PanelWindow) {}

QWindow* PanelView::Window() const { return window_; }

void PanelView::Follow(FrameLoop& loop)
{
    if (!window_) return;
    auto* device = dynamic_cast<d3d::GLDevice*>(loop.GetDevice());
    if (device && !device->onPresent) {
        device->onPresent = [window = window_] {
            if (window) window->ShowBackBuffer();
        };
    }
    if (window_->Source() != device) window_->SetSource(device);
}

void PanelView::Detach()
{
    if (window_) window_->SetSource(nullptr);
}

QImage PanelView::Grab() { return window_ ? window_->Grab() : QImage(); }
