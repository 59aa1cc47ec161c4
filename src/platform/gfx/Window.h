#pragma once
// The application's window with its OpenGL 3.3 core context (SDL2).

#include "platform/gfx/GlContext.h"

#include <string>

struct SDL_Window;

namespace morvane {

/// A window's place on the desktop, in screen coordinates (not drawable pixels).
struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowRect&) const = default;
};

class Window final : public GlContext {
public:
    // Makes a resizable window with a current GL context, hidden until show() so it can be placed
    // first; throws std::runtime_error on failure.
    Window(const std::string& title, int width, int height);
    ~Window() override;

    void makeCurrent();
    // Drawable size in pixels (may differ from the window size on high-dpi screens).
    int pixelWidth() const override;
    int pixelHeight() const override;
    unsigned screenFramebuffer() const override { return 0; }
    void swap();
    void show();
    /// The part of the window's display that windows may use (without panels and docks).
    WindowRect usableArea() const;
    /// Where the window is and its size (its content, without the frame).
    WindowRect placement() const;
    void place(const WindowRect& rect);
    /// Frame sizes the window manager adds around the content; 0 without one.
    struct Frame {
        int top = 0, left = 0, bottom = 0, right = 0;
    };
    Frame frame() const;
    SDL_Window* handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace morvane
