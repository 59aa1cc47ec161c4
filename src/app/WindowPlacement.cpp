/*
 * Fits the window into the usable part of the screen at start and writes later changes back to the
 * preferences. Events only mark a change and its time; beginFrame() stores it after the quiet
 * period, and the destructor stores one still waiting. Both the window and the store must
 * therefore outlive this object.
 */
#include "app/WindowPlacement.h"

#include "platform/base/Log.h"
#include "platform/store/PrefStore.h"

#include <SDL2/SDL_timer.h>

#include <algorithm>

namespace morvane {
namespace {

constexpr const char* kX = "window_x";
constexpr const char* kY = "window_y";
constexpr const char* kWidth = "window_width";
constexpr const char* kHeight = "window_height";
// A drag moves the window many times a second: it is stored once it rests.
constexpr std::uint64_t kStillMilliseconds = 1000;

// `start` moved so [start, start + length) lies in [from, from + room) (at `from` when it cannot).
int within(int start, int length, int from, int room) { return std::max(from, std::min(start, from + room - length)); }

}  // namespace

WindowRect WindowPlacement::fit(const std::optional<WindowRect>& stored, const WindowRect& usable) {
    // At least 1, because std::clamp needs an upper bound no lower than its lower one, and
    // subtracting the frame can leave nothing.
    const int roomW = std::max(usable.width, 1), roomH = std::max(usable.height, 1);
    WindowRect rect;
    if (stored) {
        rect = *stored;
        rect.width = std::clamp(rect.width, 1, roomW);
        rect.height = std::clamp(rect.height, 1, roomH);
    } else if (kDefaultWidth <= roomW && kDefaultHeight <= roomH) {
        // In a usable area of 1920 x 1040 at (0, 0) this gives x = 320 and y = 120.
        rect = {usable.x + (roomW - kDefaultWidth) / 2, usable.y + (roomH - kDefaultHeight) / 2, kDefaultWidth,
                kDefaultHeight};
    } else {
        rect = {usable.x, usable.y, roomW, roomH};
    }
    // A stored x of 1800 with width 1280 in a room of 1920 from 0 becomes 640, so the right edge
    // meets the border.
    rect.x = within(rect.x, rect.width, usable.x, roomW);
    rect.y = within(rect.y, rect.height, usable.y, roomH);
    return rect;
}

WindowPlacement::WindowPlacement(Window& window, PrefStore& preferences) : window_(window), preferences_(preferences) {
    // Placed before it is shown, so it does not appear elsewhere first and then jump.
    window_.place(fit(stored(), window_.usableArea()));
    window_.show();
    // The window manager's frame is known once the window is shown: the frame must fit too.
    const Window::Frame frame = window_.frame();
    if (frame.top || frame.left || frame.bottom || frame.right) {
        WindowRect usable = window_.usableArea();
        // The frame lies outside the placed rectangle, so each side gives up its share: a title
        // bar of 30 pixels turns y 0, height 1040 into y 30, height 1010.
        usable = {usable.x + frame.left, usable.y + frame.top, usable.width - frame.left - frame.right,
                  usable.height - frame.top - frame.bottom};
        window_.place(fit(window_.placement(), usable));
    }
}

WindowPlacement::~WindowPlacement() {
    if (changed_) store();
}

std::optional<WindowRect> WindowPlacement::stored() const {
    // One missing key discards the whole placement, so stored and default values are never mixed.
    for (const char* key : {kX, kY, kWidth, kHeight})
        if (!preferences_.hasKey(key)) return std::nullopt;
    const WindowRect rect{preferences_.getInt(kX), preferences_.getInt(kY), preferences_.getInt(kWidth),
                          preferences_.getInt(kHeight)};
    if (rect.width <= 0 || rect.height <= 0) return std::nullopt;
    return rect;
}

void WindowPlacement::handleEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return;
    if (event.window.event != SDL_WINDOWEVENT_MOVED && event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
    changed_ = true;
    // Each further event restarts the wait.
    changedAt_ = SDL_GetTicks64();
}

void WindowPlacement::beginFrame() {
    if (changed_ && SDL_GetTicks64() - changedAt_ >= kStillMilliseconds) store();
}

void WindowPlacement::store() {
    // Cleared before saving, so a failed save is logged once and not tried again every frame.
    changed_ = false;
    const WindowRect rect = window_.placement();
    preferences_.setInt(kX, rect.x);
    preferences_.setInt(kY, rect.y);
    preferences_.setInt(kWidth, rect.width);
    preferences_.setInt(kHeight, rect.height);
    std::string error;
    if (!preferences_.save(&error)) Log::error("the window's place could not be stored: " + error);
}

}  // namespace morvane
