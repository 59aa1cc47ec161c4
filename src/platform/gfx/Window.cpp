/*
 * Creates an SDL window with its OpenGL context, and converts between SDL's geometry calls and the
 * window's own rectangle types. The constructor undoes its finished steps before throwing, and the
 * destructor tears down in reverse order. Sizes come in two units: drawable pixels from
 * pixelWidth() and pixelHeight(), screen coordinates elsewhere.
 */
#include "platform/gfx/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>

namespace morvane {

Window::Window(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window_) {
        // Copied before the cleanup, because later SDL calls may overwrite the error text.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("SDL window: " + error);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("OpenGL 3.3 context: " + error);
    }
    SDL_GL_SetSwapInterval(1);
    becameCurrent();
}

Window::~Window() {
    // Deleting GL objects acts on the current context, so this one must be current before its
    // resources go.
    makeCurrent();
    releaseResources();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
    becameCurrent();
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

void Window::show() { SDL_ShowWindow(window_); }

WindowRect Window::usableArea() const {
    // SDL reports failure as a negative index; that falls back to display 0.
    const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    SDL_Rect area{};
    // Tries the area without panels, then the whole display, then the window's own rectangle.
    if (SDL_GetDisplayUsableBounds(display, &area) != 0 && SDL_GetDisplayBounds(display, &area) != 0) return placement();
    return {area.x, area.y, area.w, area.h};
}

WindowRect Window::placement() const {
    WindowRect rect;
    SDL_GetWindowPosition(window_, &rect.x, &rect.y);
    SDL_GetWindowSize(window_, &rect.width, &rect.height);
    return rect;
}

void Window::place(const WindowRect& rect) {
    SDL_SetWindowSize(window_, rect.width, rect.height);
    SDL_SetWindowPosition(window_, rect.x, rect.y);
}

Window::Frame Window::frame() const {
    Frame f;
    // Returns a fresh zeroed Frame, so nothing partly filled in by a failed call gets out.
    if (SDL_GetWindowBordersSize(window_, &f.top, &f.left, &f.bottom, &f.right) != 0) return {};
    return f;
}

}  // namespace morvane
