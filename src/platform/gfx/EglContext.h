#pragma once
// A headless GL context through EGL on Mesa's surfaceless platform, for tests and off-screen
// work. It has no window, so its "screen" is an off-screen target of the size asked for.

#include "platform/gfx/GlContext.h"

#include <memory>

namespace morvane {

class RenderTarget;

class EglContext final : public GlContext {
public:
    enum class Api { Desktop, Es };  // OpenGL 3.3 core, or OpenGL ES 3.0

    // Creates the context and makes it current; throws std::runtime_error when EGL or the
    // asked-for API is not available.
    explicit EglContext(Api api = Api::Desktop, int screenWidth = 64, int screenHeight = 64);
    ~EglContext() override;

    void makeCurrent();
    // Resizes the off-screen screen; its contents are lost.
    void resizeScreen(int width, int height);
    // The target that stands in for the window.
    RenderTarget& screen() { return *screen_; }

    unsigned screenFramebuffer() const override;
    int pixelWidth() const override;
    int pixelHeight() const override;

private:
    void* display_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<RenderTarget> screen_;
};

}  // namespace morvane
