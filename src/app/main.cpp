// Morvane: opens the window, shows the logo and loading screens, builds the main screen when the
// loading screen hands over and runs the frame loop until the app is asked to quit.

#include "app/AssetCheck.h"
#include "app/DeveloperTextureTools.h"
#include "app/ExitControl.h"
#include "app/MeshOpsSetup.h"
#include "app/ProjectsSetup.h"
#include "app/SceneSetup.h"
#include "app/SculptSetup.h"
#include "app/ShellSetup.h"
#include "app/UiSetup.h"
#include "app/ViewportSetup.h"
#include "core/Application.h"
#include "platform/gfx/GlContext.h"
#include "platform/gfx/RenderTargetPool.h"
#include "platform/gfx/ShaderLibrary.h"
#include "platform/gfx/Window.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "projects/SaveProject.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

namespace {

// While idle the loop waits for an event, waking this often anyway (for answers of worker
// threads, which post no event).
constexpr int kIdleWaitMilliseconds = 250;
// Input keeps the loop at full rate this long, for the feedback that follows it.
constexpr double kBusyAfterInputSeconds = 0.5;

// Sleeps what is left of the frame so an idle app does not spin a core.
void waitForNextFrame(Uint64 frameStart) {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 frameTicks = frequency / Uint64(std::max(morvane::Application::targetFrameRate, 1));
    const Uint64 spent = SDL_GetPerformanceCounter() - frameStart;
    if (spent < frameTicks) SDL_Delay(Uint32((frameTicks - spent) * 1000 / frequency));
}

double secondsSince(Uint64 counter) {
    return double(SDL_GetPerformanceCounter() - counter) / double(SDL_GetPerformanceFrequency());
}

// Nothing to do until the next event: no redraw pending, no task waiting (animations run as
// tasks), no touch down and no input for a moment. The screen then stays as last drawn.
bool idle(const morvane::ViewportSetup& viewport, const morvane::InputSystem& input, Uint64 lastInput) {
    return viewport.idle() && morvane::FrameLoop::taskCount() == 0 && input.touches().empty() &&
           secondsSince(lastInput) > kBusyAfterInputSeconds;
}

// The assets folder: MORVANE_ASSETS when set, else the one of the source tree.
std::string assetsRoot() {
    const char* overridden = std::getenv("MORVANE_ASSETS");
    return overridden && *overridden ? overridden : MORVANE_ASSETS_DIR;
}

// Tells why the app cannot run, on standard error and in a message box where the system can
// show one; the exit status for it.
int cannotRun(const std::string& message, SDL_Window* parent) {
    std::fprintf(stderr, "morvane: %s\n", message.c_str());
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Morvane cannot start", message.c_str(), parent) != 0)
        std::fprintf(stderr, "morvane: no message box: %s\n", SDL_GetError());
    return 2;
}

}  // namespace

int main(int, char** argv) {
    bool restart = false;
    try {
        morvane::FrameLoop::reset();
        morvane::AssetCheck assets(assetsRoot());
        if (!assets.canRun()) return cannotRun(assets.essentialMessage(), nullptr);
        morvane::ExitControl exitControl([] { return morvane::SaveProject::isSaving; });
        morvane::Window window("Morvane", morvane::WindowPlacement::kDefaultWidth,
                               morvane::WindowPlacement::kDefaultHeight);
        morvane::InputSystem input;
        morvane::ShaderLibrary shaders(assetsRoot());
        assets.checkShaders(shaders);
        if (!assets.canRun()) return cannotRun(assets.essentialMessage(), window.handle());
        morvane::ShellSetup shell(assetsRoot(), input);
        shell.placeWindow(window);
        morvane::UiSetup& ui = shell.ui();
        // The main screen's parts, built in this order when it takes over from the loading screen.
        std::optional<morvane::SceneSetup> scene;
        std::optional<morvane::MeshOpsSetup> meshOps;
        std::optional<morvane::SculptSetup> sculpt;
        std::optional<morvane::ViewportSetup> viewport;
        std::optional<morvane::ProjectsSetup> projects;
        // The scene before the viewport, which then leaves the scene to the object manager.
        shell.onMainScreen([&] { scene.emplace(shaders, ui); });
        shell.onMainScreen([&] { meshOps.emplace(ui, input, shaders); });
        shell.onMainScreen([&] { sculpt.emplace(ui, input); });
        shell.onMainScreen([&] { viewport.emplace(shaders, ui, input); });
        shell.onMainScreen([&] { morvane::addDeveloperTextureTools(shaders, input); });
        shell.onMainScreen([&] { projects.emplace(ui, input); });
        shell.onMainScreen([&] { assets.reportDamaged(); });
        shell.start();
        Uint64 lastInput = SDL_GetPerformanceCounter();
        // A save under way when the run is asked to end finishes first.
        while (shell.running() || !exitControl.mayEnd()) {
            const Uint64 frameStart = SDL_GetPerformanceCounter();
            int windowWidth = 0, windowHeight = 0;
            SDL_GetWindowSize(window.handle(), &windowWidth, &windowHeight);
            input.setSurfaceSize(windowWidth, windowHeight, window.pixelWidth(), window.pixelHeight());
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                lastInput = frameStart;
                if (event.type == SDL_QUIT) exitControl.closeRequested();
                input.handleEvent(event);
                shell.handleEvent(event);
                if (viewport) viewport->handleEvent(event);
            }
            shell.beginFrame(window.pixelWidth(), window.pixelHeight());
            morvane::FrameLoop::runFrame();
            exitControl.afterFrame();
            // The start screens animate and are drawn every frame; the main screen while it is busy
            // (the interface may change) or when the view changed.
            const bool resting = viewport && idle(*viewport, input, lastInput);
            const bool draw = viewport ? viewport->present(!resting && ui.overlayVisible()) : shell.startScreenShown();
            if (draw && shell.screenReady()) {
                ui.render(window.pixelWidth(), window.pixelHeight());
                window.swap();
                shell.framePresented();
            }
            morvane::GlContext::current()->temporaryTargets().trim();
            input.endFrame();
            if (resting) SDL_WaitEventTimeout(nullptr, kIdleWaitMilliseconds);
            else waitForNextFrame(frameStart);
        }
        restart = shell.restartRequested();
        morvane::Scene::clear();
        morvane::FrameLoop::reset();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "morvane: %s\n", e.what());
        return 1;
    }
    SDL_Quit();
    if (restart) morvane::ShellSetup::restartProcess(argv);
    return 0;
}
