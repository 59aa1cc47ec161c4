#pragma once
// Where the app's window opens and that it opens there again: the size and position it last had
// (the preferences "window_x", "window_y", "window_width" and "window_height"), else 1280 x 800
// in the middle of the screen, always fitted into the part of the screen that windows may use
// (a window of the default size that does not fit takes that whole part). Moves and resizes are
// stored once the window has been still for a second, and when the run ends.

#include "platform/gfx/Window.h"

#include <SDL2/SDL_events.h>

#include <cstdint>
#include <optional>

namespace morvane {

class PrefStore;

class WindowPlacement {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 800;

    /// Where a window opens: `stored` (or the default, centred) fitted into `usable`.
    static WindowRect fit(const std::optional<WindowRect>& stored, const WindowRect& usable);

    /// Places the window as stored and shows it.
    WindowPlacement(Window& window, PrefStore& preferences);
    WindowPlacement(const WindowPlacement&) = delete;
    WindowPlacement& operator=(const WindowPlacement&) = delete;
    /// Stores a change not yet stored.
    ~WindowPlacement();

    /// Notes the window's moves and resizes.
    void handleEvent(const SDL_Event& event);
    /// Before each frame: stores a change once the window has been still for a while.
    void beginFrame();

private:
    std::optional<WindowRect> stored() const;
    void store();

    Window& window_;
    PrefStore& preferences_;
    bool changed_ = false;
    std::uint64_t changedAt_ = 0;
};

}  // namespace morvane
