#pragma once
// The application's window with its OpenGL 3.3 core context (SDL2).

#include <memory>
#include <string>

struct SDL_Window;

namespace morvane {

class Window {
public:
    // Opens a resizable window with a current GL context; throws std::runtime_error on failure.
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Drawable size in pixels (may differ from the window size on high-dpi screens).
    int pixelWidth() const;
    int pixelHeight() const;
    void swap();
    SDL_Window* handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace morvane
