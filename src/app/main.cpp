// Morvane: opens the window and runs the frame loop until the window closes.

#include "platform/gfx/Window.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/FrameLoop.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <exception>

namespace {

constexpr int kFramesPerSecond = 60;

// Sleeps what is left of the frame so an idle app does not spin a core.
void waitForNextFrame(Uint64 frameStart) {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 frameTicks = frequency / kFramesPerSecond;
    const Uint64 spent = SDL_GetPerformanceCounter() - frameStart;
    if (spent < frameTicks) SDL_Delay(Uint32((frameTicks - spent) * 1000 / frequency));
}

}  // namespace

int main(int, char**) {
    try {
        morvane::FrameLoop::reset();
        morvane::Window window("Morvane", 1280, 800);
        morvane::InputSystem input;
        bool running = true;
        while (running) {
            const Uint64 frameStart = SDL_GetPerformanceCounter();
            int windowWidth = 0, windowHeight = 0;
            SDL_GetWindowSize(window.handle(), &windowWidth, &windowHeight);
            input.setSurfaceSize(windowWidth, windowHeight, window.pixelWidth(), window.pixelHeight());
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT) running = false;
                input.handleEvent(event);
            }
            morvane::FrameLoop::runFrame();
            glViewport(0, 0, window.pixelWidth(), window.pixelHeight());
            glClearColor(0.16f, 0.16f, 0.18f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            window.swap();
            input.endFrame();
            waitForNextFrame(frameStart);
        }
        morvane::FrameLoop::reset();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "morvane: %s\n", e.what());
        return 1;
    }
    SDL_Quit();
    return 0;
}
