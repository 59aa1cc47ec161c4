#pragma once
// The main screen's viewport: the camera rig (a pivot node with the camera node under it,
// carrying the camera, the on-demand renderer, the rig options and the navigation), the view
// menu with the rig's options, the view shortcuts, the shared input state when nothing else made
// it, a ground grid and, when no object manager was set up before it, a clay sphere. The loop
// hands it the window's events and asks it to present the screen, which it draws only when the
// picture changed.
//
// With MORVANE_RENDER_COUNT_FILE set, the number of renders so far is written to that file
// after every render (the app tests read it).

#include "platform/base/Event.h"

#include <SDL2/SDL_events.h>

#include <filesystem>

namespace morvane {

class InputSystem;
class ShaderLibrary;
class UiSetup;

class ViewportSetup {
public:
    ViewportSetup(ShaderLibrary& shaders, UiSetup& ui, InputSystem& input);
    ViewportSetup(const ViewportSetup&) = delete;
    ViewportSetup& operator=(const ViewportSetup&) = delete;
    ~ViewportSetup();

    /// Exposure and size changes of the window redraw it.
    void handleEvent(const SDL_Event& event);
    /// Draws the last render over the screen when it changed since the last call, or `always`
    /// (an overlay over it changes); true when it did, so the loop draws the UI and swaps.
    bool present(bool always = false);
    /// Nothing waits to be rendered or shown.
    bool idle() const;

private:
    void onRendered();

    bool screenChanged_ = false;
    std::filesystem::path renderCountFile_;
    ListenerId renderGuard_{};
};

}  // namespace morvane
