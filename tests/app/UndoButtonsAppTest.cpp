// The top bar's undo and redo buttons in the real app: their counts always show, also "0", and
// a button with nothing to do stays clickable, only its icon dims.

#include "AppSession.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;

// The 1280 x 800 window (0.625 pixels per canvas unit): the undo button's middle, its icon and
// its count in the button's lower right corner.
constexpr int kUndoX = 875, kUndoY = 25;
constexpr int kCentreX = 640, kCentreY = 400;

// The brightest pixel of [x0, x1) x [y0, y1).
int brightest(const Screenshot& shot, int x0, int y0, int x1, int y1) {
    int most = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = &shot.rgb[std::size_t((y * shot.width + x) * 3)];
            most = std::max(most, (p[0] + p[1] + p[2]) / 3);
        }
    return most;
}

// Of one screenshot: the count's brightest pixel (the digit, clear of the icon), the icon and
// the button's own background beside the icon.
struct UndoLook {
    int count;
    double icon, background;
};

UndoLook undoLook(const Screenshot& s) {
    return {brightest(s, 880, 35, 892, 43), s.brightness(kUndoX, kUndoY, 3), s.brightness(866, 34, 1)};
}

TEST(UndoButtonsApp, CountsShowZeroAndOnlyTheIconDimsWhenThereIsNothingToUndo) {
    AppSession app;
    std::this_thread::sleep_for(2s * MORVANE_APP_SLOWDOWN);
    const Screenshot start = Screenshot::take(app, "undo_buttons_start");
    ASSERT_FALSE(start.empty());

    ASSERT_TRUE(app.stroke(kCentreX - 45, kCentreY, 18, 5, 2));
    std::this_thread::sleep_for(1s * MORVANE_APP_SLOWDOWN);
    const Screenshot stroked = Screenshot::take(app, "undo_buttons_stroked");

    ASSERT_TRUE(app.moveMouse(kUndoX, kUndoY));
    ASSERT_TRUE(app.click(1));
    std::this_thread::sleep_for(1s * MORVANE_APP_SLOWDOWN);
    const Screenshot undone = Screenshot::take(app, "undo_buttons_undone");

    const UndoLook none = undoLook(start), one = undoLook(stroked), back = undoLook(undone);
    for (const UndoLook& look : {none, one, back})
        EXPECT_GT(look.count, look.background + 40) << "the count shows a digit, \"0\" too";
    EXPECT_GT(one.icon, none.icon + 25) << "the undo icon lights up with a step to undo";
    EXPECT_NEAR(back.icon, none.icon, 3.0) << "and dims again once it is undone";
    EXPECT_NEAR(none.background, one.background, 2.0) << "the button itself does not dim";
    EXPECT_NEAR(back.background, one.background, 2.0);
    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

}  // namespace
}  // namespace morvane
