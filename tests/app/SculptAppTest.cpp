// Sculpting in the real app: a drag across the default sphere changes its surface, and undo
// brings the picture back.

#include "AppSession.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;

// The 1280 x 800 window: the sphere sits in the middle (a few wheel steps make it fill the
// middle of the view); the top bar's undo button is left of the redo button and the mode buttons.
constexpr int kCentreX = 640, kCentreY = 400;
constexpr int kWheelSteps = 12;
constexpr int kUndoX = 875, kUndoY = 25;

// Share of the pixels around the sphere's middle that differ clearly between two screenshots.
double sphereChange(const Screenshot& a, const Screenshot& b) {
    return a.changedIn(b, kCentreX - 200, kCentreY - 120, kCentreX + 200, kCentreY + 120, 24);
}

TEST(SculptApp, DragAcrossTheSphereSculptsItAndUndoRestoresIt) {
    AppSession app;
    std::this_thread::sleep_for(2s * MORVANE_APP_SLOWDOWN);  // the default sphere and the panels
    ASSERT_TRUE(app.moveMouse(kCentreX, kCentreY));
    for (int i = 0; i < kWheelSteps; ++i) ASSERT_TRUE(app.click(4));
    std::this_thread::sleep_for(1s * MORVANE_APP_SLOWDOWN);
    const Screenshot start = Screenshot::take(app, "sculpt_app_start");
    ASSERT_FALSE(start.empty());

    // A press on the sphere sculpts (a press beside it would turn the view).
    ASSERT_TRUE(app.moveMouse(kCentreX - 45, kCentreY));
    ASSERT_TRUE(app.mouseDown(1));
    for (int step = 1; step <= 18; ++step) {
        ASSERT_TRUE(app.moveMouse(kCentreX - 45 + step * 5, kCentreY + (step % 2) * 2));
        std::this_thread::sleep_for(40ms * MORVANE_APP_SLOWDOWN);
    }
    ASSERT_TRUE(app.mouseUp(1));
    Screenshot sculpted;
    EXPECT_TRUE(AppSession::eventually([&] {
        sculpted = Screenshot::take(app, "sculpt_app_sculpted");
        return !sculpted.empty() && sphereChange(start, sculpted) > 0.02;
    })) << "the stroke raised a ridge across the sphere";

    ASSERT_TRUE(app.moveMouse(kUndoX, kUndoY));
    ASSERT_TRUE(app.click(1));
    Screenshot undone;
    EXPECT_TRUE(AppSession::eventually([&] {
        undone = Screenshot::take(app, "sculpt_app_undone");
        return !undone.empty() && sphereChange(start, undone) < 0.002;
    })) << "undo took the stroke away";

    // The scene has unsaved changes: closing asks first.
    ASSERT_TRUE(app.closeDiscardingChanges());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

}  // namespace
}  // namespace morvane
