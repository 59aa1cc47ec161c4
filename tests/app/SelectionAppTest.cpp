// The mask tool's lasso in the real app: a loop drawn over the sphere darkens what it encloses,
// and undo brings the picture back.

#include "AppSession.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;

// The 1280 x 800 window: the quick mask button at the tool strip's foot; with the mask tool
// selected its mode buttons sit above the brush bar (brush, lasso, rectangle, ellipse, line).
constexpr int kMaskX = 30, kMaskY = 670;
constexpr int kLassoModeX = 130, kModesY = 620;
constexpr int kUndoX = 875, kUndoY = 25;
// The sphere fills the middle of the view.
constexpr int kCentreX = 640, kCentreY = 400;

void click(AppSession& app, int x, int y) {
    ASSERT_TRUE(app.moveMouse(x, y));
    ASSERT_TRUE(app.click(1));
    std::this_thread::sleep_for(400ms * MORVANE_APP_SLOWDOWN);
}

// A closed loop of radius `r` around the sphere's middle, drawn with the left button held.
void drawLoop(AppSession& app, int r) {
    ASSERT_TRUE(app.moveMouse(kCentreX + r, kCentreY));
    ASSERT_TRUE(app.mouseDown(1));
    for (int i = 1; i <= 40; ++i) {
        const double a = 2.0 * std::numbers::pi * i / 40.0;
        ASSERT_TRUE(app.moveMouse(kCentreX + int(r * std::cos(a)), kCentreY + int(r * std::sin(a))));
        std::this_thread::sleep_for(20ms * MORVANE_APP_SLOWDOWN);
    }
    ASSERT_TRUE(app.mouseUp(1));
}

TEST(SelectionApp, LassoMaskDarkensTheEnclosedSphereAndUndoRestoresIt) {
    AppSession app;
    std::this_thread::sleep_for(2s * MORVANE_APP_SLOWDOWN);
    const Screenshot start = Screenshot::take(app, "selection_app_start");
    ASSERT_FALSE(start.empty());

    click(app, kMaskX, kMaskY);
    click(app, kLassoModeX, kModesY);
    drawLoop(app, 90);
    Screenshot masked;
    EXPECT_TRUE(AppSession::eventually([&] {
        masked = Screenshot::take(app, "selection_app_masked");
        return !masked.empty() && masked.brightness(kCentreX, kCentreY + 40, 30) < start.brightness(kCentreX, kCentreY + 40, 30) - 20;
    })) << "the enclosed part of the sphere shows the mask's darkening";
    // Outside the loop the sphere stays as it was.
    EXPECT_NEAR(masked.brightness(kCentreX + 150, kCentreY + 120, 10), start.brightness(kCentreX + 150, kCentreY + 120, 10), 3.0);

    click(app, kUndoX, kUndoY);
    Screenshot undone;
    EXPECT_TRUE(AppSession::eventually([&] {
        undone = Screenshot::take(app, "selection_app_undone");
        return !undone.empty() && undone.changedIn(start, kCentreX - 200, kCentreY - 150, kCentreX + 200, kCentreY + 150, 24) < 0.002;
    })) << "undo took the mask away";
}

}  // namespace
}  // namespace morvane
