// Morvane: opens the window and runs the frame loop until the window closes.

#include "platform/gfx/Camera.h"
#include "platform/gfx/GlContext.h"
#include "platform/gfx/Icosphere.h"
#include "platform/gfx/MatcapImage.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/gfx/RenderTargetPool.h"
#include "platform/gfx/ShaderLibrary.h"
#include "platform/gfx/Texture.h"
#include "platform/gfx/Window.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

namespace {

constexpr int kFramesPerSecond = 60;

// Sleeps what is left of the frame so an idle app does not spin a core.
void waitForNextFrame(Uint64 frameStart) {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 frameTicks = frequency / kFramesPerSecond;
    const Uint64 spent = SDL_GetPerformanceCounter() - frameStart;
    if (spent < frameTicks) SDL_Delay(Uint32((frameTicks - spent) * 1000 / frequency));
}

// The assets folder: MORVANE_ASSETS when set, else the one of the source tree.
std::string assetsRoot() {
    const char* overridden = std::getenv("MORVANE_ASSETS");
    return overridden && *overridden ? overridden : MORVANE_ASSETS_DIR;
}

// A clay sphere in front of the camera, until the scene model takes over.
morvane::Camera& buildDefaultScene(morvane::ShaderLibrary& shaders) {
    auto material = std::make_shared<morvane::Material>(shaders.find("matcap"));
    material->setTexture("_MatCap", morvane::Texture::fromImage(morvane::makeClayMatcap()));
    auto mesh = std::make_shared<morvane::Mesh>(morvane::buildIcosphere(4));
    morvane::Node::create("Icosphere").addComponent<morvane::MeshRenderer>(mesh, material);
    morvane::Node& eye = morvane::Node::create("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 0, -3});
    morvane::Camera& camera = eye.addComponent<morvane::Camera>();
    camera.backgroundColor = {0.16f, 0.16f, 0.18f, 1.0f};
    return camera;
}

}  // namespace

int main(int, char**) {
    try {
        morvane::FrameLoop::reset();
        morvane::Window window("Morvane", 1280, 800);
        morvane::InputSystem input;
        morvane::ShaderLibrary shaders(assetsRoot());
        morvane::Camera& camera = buildDefaultScene(shaders);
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
            camera.render();
            window.swap();
            morvane::GlContext::current()->temporaryTargets().trim();
            input.endFrame();
            waitForNextFrame(frameStart);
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
