// Morvane: opens the window and runs the frame loop until the window closes.

#include "app/UiSetup.h"
#include "app/ViewportSetup.h"
#include "platform/gfx/GlContext.h"
#include "platform/gfx/RenderTargetPool.h"
#include "platform/gfx/ShaderLibrary.h"
#include "platform/gfx/Window.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

constexpr int kFramesPerSecond = 60;
// While idle the loop waits for an event, waking this often anyway.
constexpr int kIdleWaitMilliseconds = 100;
// Input keeps the loop at full rate this long, for the feedback that follows it.
constexpr double kBusyAfterInputSeconds = 0.5;

// Sleeps what is left of the frame so an idle app does not spin a core.
void waitForNextFrame(Uint64 frameStart) {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 frameTicks = frequency / kFramesPerSecond;
    const Uint64 spent = SDL_GetPerformanceCounter() - frameStart;
    if (spent < frameTicks) SDL_Delay(Uint32((frameTicks - spent) * 1000 / frequency));
}

double secondsSince(Uint64 counter) {
    return double(SDL_GetPerformanceCounter() - counter) / double(SDL_GetPerformanceFrequency());
}

// Nothing to do until the next event: no redraw pending, no task waiting, no touch down and no
// input for a moment.
bool idle(const morvane::ViewportSetup& viewport, const morvane::UiSetup& ui, const morvane::InputSystem& input,
          Uint64 lastInput) {
    return viewport.idle() && !ui.overlayVisible() && morvane::FrameLoop::taskCount() == 0 && input.touches().empty() &&
           secondsSince(lastInput) > kBusyAfterInputSeconds;
}

// The assets folder: MORVANE_ASSETS when set, else the one of the source tree.
std::string assetsRoot() {
    const char* overridden = std::getenv("MORVANE_ASSETS");
    return overridden && *overridden ? overridden : MORVANE_ASSETS_DIR;
}

}  // namespace

int main(int, char**) {
    try {
        morvane::FrameLoop::reset();
        morvane::Window window("Morvane", 1280, 800);
        morvane::InputSystem input;
        morvane::ShaderLibrary shaders(assetsRoot());
        morvane::ViewportSetup viewport(shaders, input);
        morvane::UiSetup ui(assetsRoot(), input);
        bool running = true;
        Uint64 lastInput = SDL_GetPerformanceCounter();
        while (running) {
            const Uint64 frameStart = SDL_GetPerformanceCounter();
            int windowWidth = 0, windowHeight = 0;
            SDL_GetWindowSize(window.handle(), &windowWidth, &windowHeight);
            input.setSurfaceSize(windowWidth, windowHeight, window.pixelWidth(), window.pixelHeight());
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                lastInput = frameStart;
                if (event.type == SDL_QUIT) running = false;
                input.handleEvent(event);
                viewport.handleEvent(event);
                ui.handleEvent(event);
            }
            ui.beginFrame(window.pixelWidth(), window.pixelHeight());
            morvane::FrameLoop::runFrame();
            if (viewport.present(ui.overlayVisible())) {
                ui.render(window.pixelWidth(), window.pixelHeight());
                window.swap();
            }
            morvane::GlContext::current()->temporaryTargets().trim();
            input.endFrame();
            if (idle(viewport, ui, input, lastInput)) SDL_WaitEventTimeout(nullptr, kIdleWaitMilliseconds);
            else waitForNextFrame(frameStart);
        }
        morvane::Scene::clear();
        morvane::FrameLoop::reset();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "morvane: %s\n", e.what());
        return 1;
    }
    SDL_Quit();
    return 0;
}
