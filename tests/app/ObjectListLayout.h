#pragma once
// Where the object list panel's controls are in the 1280 x 800 window: the panel is 480 x (0.62
// of the height) layout units at the right edge, 16 units in, and the canvas scales layout
// units by 800 / 1280.

#include "AppSession.h"
#include "Screenshot.h"

#include <chrono>
#include <thread>

namespace morvane::object_list_layout {

constexpr double kUnit = 800.0 / 1280.0;
constexpr double kPanelLeft = 1280 - (16 + 480) * kUnit;
constexpr double kPanelTop = 800 * (1 - 0.92);
constexpr double kHeaderMiddle = kPanelTop + (16 + 28) * kUnit;
constexpr double kRowsTop = kPanelTop + (16 + 56 + 8) * kUnit;
constexpr double kRowHeight = 128 * kUnit, kRowGap = 8 * kUnit;
// The header: the title (128 units), then buttons of 56 with gaps of 8: add, undo, redo, ...
constexpr double headerButtonX(int index) { return kPanelLeft + (16 + 128 + 8 + index * 64 + 28) * kUnit; }
// The add menu's pop-up hangs from the pointer; its rows are 70 units high, the cube is row 4.
constexpr int kCubeItem = 4;
constexpr int kAddX = int(headerButtonX(0));
constexpr int kHeaderY = int(kHeaderMiddle);
constexpr int kCubeY = kHeaderY + int((kCubeItem + 0.5) * 70 * kUnit);

/// Share of the pixels of the list's second row that differ clearly between two screenshots.
inline double secondRowChange(const Screenshot& a, const Screenshot& b) {
    const int top = int(kRowsTop + kRowHeight + kRowGap + 4), bottom = int(kRowsTop + 2 * kRowHeight + kRowGap - 4);
    const int left = int(kPanelLeft + 24 * kUnit), right = int(1280 - 24 * kUnit);
    return a.changedIn(b, left, top, right, bottom, 24);
}

/// Adds a cube through the list's add menu, as a user does.
inline bool addCube(AppSession& app) {
    using namespace std::chrono_literals;
    if (!app.moveMouse(kAddX, kHeaderY) || !app.click(1)) return false;
    std::this_thread::sleep_for(500ms * MORVANE_APP_SLOWDOWN);
    if (!app.moveMouse(kAddX + 60, kCubeY) || !app.click(1)) return false;
    std::this_thread::sleep_for(1s * MORVANE_APP_SLOWDOWN);
    return true;
}

}  // namespace morvane::object_list_layout
