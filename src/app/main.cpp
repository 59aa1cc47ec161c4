// Morvane: opens the window and runs the frame loop until the window closes.

#include "platform/gfx/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <exception>

int main(int, char**) {
    try {
        morvane::Window window("Morvane", 1280, 800);
        const Uint64 frameTicks = SDL_GetPerformanceFrequency() / 60;
        bool running = true;
        while (running) {
            const Uint64 start = SDL_GetPerformanceCounter();
            SDL_Event event;
            while (SDL_PollEvent(&event))
                if (event.type == SDL_QUIT) running = false;
            glViewport(0, 0, window.pixelWidth(), window.pixelHeight());
            glClearColor(0.16f, 0.16f, 0.18f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            window.swap();
            const Uint64 spent = SDL_GetPerformanceCounter() - start;
            if (spent < frameTicks) SDL_Delay(Uint32((frameTicks - spent) * 1000 / SDL_GetPerformanceFrequency()));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "morvane: %s\n", e.what());
        return 1;
    }
    SDL_Quit();
    return 0;
}
