// Shapes over the view in the real app: the mask tool's lasso darkens what it encloses, the trim
// tool's line cuts the sphere away on its marked side; undo brings the picture back each time.

#include "AppSession.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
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
// The current-tool button opens the tool list, where the trim tool is in the last full row; with
// it selected its modes (off, line) sit above the brush bar.
constexpr int kCurrentToolX = 30, kCurrentToolY = 85;
constexpr int kTrimX = 355, kTrimY = 700;
constexpr int kLineModeX = 130;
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

// Undo, then whether the sphere looks as it did at `start` again.
bool undoRestores(AppSession& app, const Screenshot& start, const std::string& name) {
    if (!app.moveMouse(kUndoX, kUndoY) || !app.click(1)) return false;
    return AppSession::eventually([&] {
        const Screenshot undone = Screenshot::take(app, name);
        return !undone.empty() && undone.changedIn(start, kCentreX - 200, kCentreY - 150, kCentreX + 200, kCentreY + 150, 24) < 0.002;
    });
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

    EXPECT_TRUE(undoRestores(app, start, "selection_app_undone")) << "undo took the mask away";
}

TEST(SelectionApp, TrimLineCutsTheSphereOnItsMarkedSideAndUndoRestoresIt) {
    AppSession app;
    std::this_thread::sleep_for(2s * MORVANE_APP_SLOWDOWN);
    const Screenshot start = Screenshot::take(app, "selection_app_trim_start");
    ASSERT_FALSE(start.empty());

    click(app, kCurrentToolX, kCurrentToolY);
    click(app, kTrimX, kTrimY);
    click(app, kLineModeX, kModesY);
    // Down the sphere a little right of its middle: the marked side is the right.
    ASSERT_TRUE(app.moveMouse(700, 220));
    ASSERT_TRUE(app.mouseDown(1));
    for (int i = 1; i <= 10; ++i) {
        ASSERT_TRUE(app.moveMouse(700 - 5 * i, 220 + 45 * i));
        std::this_thread::sleep_for(30ms * MORVANE_APP_SLOWDOWN);
    }
    ASSERT_TRUE(app.mouseUp(1));
    Screenshot trimmed;
    EXPECT_TRUE(AppSession::eventually([&] {
        trimmed = Screenshot::take(app, "selection_app_trimmed");
        return !trimmed.empty() && trimmed.changedIn(start, 730, 300, 830, 500, 24) > 0.8;
    })) << "the sphere right of the line is cut away";
    EXPECT_LT(trimmed.changedIn(start, 480, 300, 600, 500, 24), 0.01) << "left of the line it stays";

    EXPECT_TRUE(undoRestores(app, start, "selection_app_trim_undone")) << "undo brought the cut part back";
}

}  // namespace
}  // namespace morvane
