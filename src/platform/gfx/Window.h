#pragma once
// The application's window with its OpenGL 3.3 core context (SDL2).

#include "platform/gfx/GlContext.h"

#include <string>

struct SDL_Window;

namespace morvane {

class Window final : public GlContext {
public:
    // Opens a resizable window with a current GL context; throws std::runtime_error on failure.
    Window(const std::string& title, int width, int height);
    ~Window() override;

    void makeCurrent();
    // Drawable size in pixels (may differ from the window size on high-dpi screens).
    int pixelWidth() const override;
    int pixelHeight() const override;
    unsigned screenFramebuffer() const override { return 0; }
    void swap();
    SDL_Window* handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace morvane
