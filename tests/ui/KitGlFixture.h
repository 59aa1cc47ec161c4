#pragma once
// Pixel tests of the kit: one headless EGL context for the program, an off-screen target of the
// screen's size, and a helper that draws the overlay canvases into it and reads it back.

#include "KitFixture.h"

#include "platform/canvas/CanvasRenderer.h"
#include "platform/gfx/EglContext.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/RenderTarget.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace morvane::test {

class KitGlFixture : public KitFixture {
protected:
    static void SetUpTestSuite() {
        try {
            context_ = std::make_unique<EglContext>(EglContext::Api::Desktop, 64, 64);
        } catch (const std::exception& e) {
            skipReason_ = e.what();
        }
    }
    static void TearDownTestSuite() { context_.reset(); }

    void SetUp() override {
        if (!context_) GTEST_SKIP() << "no EGL context: " << skipReason_;
        context_->makeCurrent();
        KitFixture::SetUp();
    }
    void TearDown() override {
        target_.reset();
        KitFixture::TearDown();
    }

    Image render(const Color& background = Color(0, 0, 0, 1)) {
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

    /// Writes the image as a PNG under the build tree for looking at; returns its path.
    static std::string save(const Image& image, const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(MORVANE_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        const std::filesystem::path path = dir / (name + ".png");
        const std::vector<std::uint8_t> png = image.encodePng();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        return path.string();
    }

    static inline std::unique_ptr<EglContext> context_;
    static inline std::string skipReason_;
    std::unique_ptr<RenderTarget> target_;
};

}  // namespace morvane::test
