#pragma once
// Pixel tests of canvases: the overlay canvases drawn over a background colour into an
// off-screen target of the screen's size (kept between draws of one size) and read back.

#include "platform/canvas/CanvasRenderer.h"
#include "platform/canvas/UiScreen.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/RenderTarget.h"

#include <memory>

namespace morvane::test {

class OverlayTarget {
public:
    Image render(const Color& background) {
        const int w = int(UiScreen::width());
        const int h = int(UiScreen::height());
        if (!target_ || target_->width() != w || target_->height() != h)
            target_ = std::make_unique<RenderTarget>(w, h, RenderTarget::Depth::Bits24);
        Graphics::setRenderTarget(target_.get());
        Graphics::clear(true, true, background);
        CanvasRenderer::renderOverlay(w, h);
        Graphics::setRenderTarget(nullptr);
        return target_->read();
    }

    void reset() { target_.reset(); }

private:
    std::unique_ptr<RenderTarget> target_;
};

}  // namespace morvane::test
