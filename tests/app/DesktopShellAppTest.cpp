// The desktop shell in the real app, on a 1280 x 800 screen and on a portrait 720 x 1280 one:
// the window opens fitted to the screen and keeps its place over restarts, the UI keeps its text
// legible in a low window, a new scene shows its object at a working size and F frames it again,
// and the desktop keys undo, redo and delete (asking first), but not while a text field has the
// keyboard, while the developer galleries stay shut in the normal build. Screenshots are kept under the build tree.

#include "AppSession.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;

void settle() { std::this_thread::sleep_for(800ms * MORVANE_APP_SLOWDOWN); }

const unsigned char* pixel(const Screenshot& shot, int x, int y) {
    return &shot.rgb[(std::size_t(y) * std::size_t(shot.width) + std::size_t(x)) * 3];
}

// The default sphere is the only warm colour on screen (the background, grid and panels are
// grey or blue-grey, the cursor white).
bool warm(const unsigned char* p) { return p[0] > 60 && int(p[0]) - int(p[2]) >= 10; }

// How many rows of column x show the object.
int objectRows(const Screenshot& shot, int x) {
    int rows = 0;
    for (int y = 0; y < shot.height; ++y) rows += warm(pixel(shot, x, y)) ? 1 : 0;
    return rows;
}

bool black(const Screenshot& shot, int x, int y) {
    const unsigned char* p = pixel(shot, x, y);
    return p[0] + p[1] + p[2] == 0;
}

// Rows from the top, at column x, that keep the colour of the top-left corner: the top bar.
int topBarHeight(const Screenshot& shot, int x) {
    const unsigned char* bar = pixel(shot, x, 1);
    int y = 1;
    while (y < shot.height) {
        const unsigned char* p = pixel(shot, x, y);
        if (std::abs(p[0] - bar[0]) + std::abs(p[1] - bar[1]) + std::abs(p[2] - bar[2]) > 12) break;
        ++y;
    }
    return y;
}

struct Screen {
    const char* name;
    int width, height;
    // A spot on the top bar away from every button (the pointer rests there), the object row's
    // tick when the object list shows, the header button that opens it (portrait) and the
    // delete dialog's "Yes".
    int restX, restY, tickX, tickY, listX, listY, yesX, yesY;
    int shorterSide() const { return std::min(width, height); }
};

class DesktopShellAppTest : public ::testing::TestWithParam<Screen> {};

TEST_P(DesktopShellAppTest, OpensFittedShowsTheObjectAtAWorkingSizeAndFFramesItAgain) {
    const Screen screen = GetParam();
    AppSession app({.screenWidth = screen.width, .screenHeight = screen.height});
    ASSERT_TRUE(app.moveMouse(screen.restX, screen.restY));
    settle();
    const Screenshot start = Screenshot::take(app, std::string("desktop_") + screen.name + "_start");
    ASSERT_EQ(start.width, screen.width);
    // The window covers the whole screen: no black root shows at any corner, and the side-menu
    // button and the tool strip are in it.
    for (const auto& [x, y] : {std::pair{2, 2}, {screen.width - 3, 2}, {2, screen.height - 3},
                                {screen.width - 3, screen.height - 3}})
        EXPECT_FALSE(black(start, x, y)) << "at " << x << ", " << y;

    const auto share = [&](const Screenshot& shot) { return double(objectRows(shot, screen.width / 2)) / screen.shorterSide(); };
    EXPECT_GT(share(start), 0.4) << "a new scene's object fills about half the view";
    EXPECT_LT(share(start), 0.62);

    // The wheel takes the camera away; F frames the object again.
    ASSERT_TRUE(app.moveMouse(screen.width / 2 + 100, screen.height / 2 + 100));
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(app.click(5));
    ASSERT_TRUE(app.moveMouse(screen.restX, screen.restY));
    const auto small = [&](const Screenshot& shot) { return share(shot) < 0.35; };
    Screenshot away;
    EXPECT_TRUE(AppSession::eventually([&] { return small(away = Screenshot::take(app, std::string("desktop_") + screen.name + "_away")); }))
        << share(away);
    ASSERT_TRUE(app.key("f"));
    const auto framed = [&](const Screenshot& shot) { return share(shot) > 0.4 && share(shot) < 0.62; };
    Screenshot again;
    EXPECT_TRUE(AppSession::eventually([&] { return framed(again = Screenshot::take(app, std::string("desktop_") + screen.name + "_framed")); }))
        << share(again);
    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

TEST_P(DesktopShellAppTest, KeysUndoRedoAndDeleteWithItsDialogAndNoGalleryOpens) {
    const Screen screen = GetParam();
    AppSession app({.screenWidth = screen.width, .screenHeight = screen.height});
    ASSERT_TRUE(app.moveMouse(screen.restX, screen.restY));
    settle();
    const std::string prefix = std::string("desktop_") + screen.name + "_keys_";
    const Screenshot start = Screenshot::take(app, prefix + "start");
    // The developer galleries need their switch.
    for (const char* key : {"F2", "F3", "F4"}) ASSERT_TRUE(app.key(key));
    settle();
    EXPECT_LT(Screenshot::take(app, prefix + "no_gallery").changed(start, 24), 0.002) << "no gallery page opened";

    // A stroke across the object's middle.
    const int cx = screen.width / 2, cy = screen.height / 2;
    ASSERT_TRUE(app.moveMouse(cx - 60, cy));
    ASSERT_TRUE(app.mouseDown(1));
    for (int step = 1; step <= 12; ++step) {
        ASSERT_TRUE(app.moveMouse(cx - 60 + step * 10, cy + step * 3));
        std::this_thread::sleep_for(30ms);
    }
    ASSERT_TRUE(app.mouseUp(1));
    ASSERT_TRUE(app.moveMouse(screen.restX, screen.restY));
    settle();
    const Screenshot stroked = Screenshot::take(app, prefix + "stroked");
    const int x0 = cx - screen.shorterSide() / 4, x1 = cx + screen.shorterSide() / 4;
    const int y0 = cy - screen.shorterSide() / 4, y1 = cy + screen.shorterSide() / 4;
    ASSERT_GT(stroked.changedIn(start, x0, y0, x1, y1, 24), 0.005) << "the stroke changed the object";
    const auto like = [&](const Screenshot& target) {
        return [&, target](const Screenshot& shot) { return shot.changedIn(target, x0, y0, x1, y1, 24) < 0.002; };
    };
    const auto after = [&](const char* key, const std::string& name, const Screenshot& target) {
        EXPECT_TRUE(app.key(key));
        Screenshot shot;
        const bool reached = AppSession::eventually([&] { return like(target)(shot = Screenshot::take(app, prefix + name)); });
        EXPECT_TRUE(reached) << key << " did not give the expected view";
    };
    after("ctrl+z", "undone", start);
    after("ctrl+shift+z", "redone", stroked);
    after("ctrl+z", "undone_again", start);
    after("ctrl+y", "redone_by_y", stroked);

    // Keys typed into a text field stay there: Ctrl+Z in the save panel's name field undoes nothing.
    ASSERT_TRUE(app.key("ctrl+s"));
    settle();
    ASSERT_TRUE(app.key("ctrl+z"));
    settle();
    ASSERT_TRUE(app.key("Escape"));
    settle();
    EXPECT_TRUE(like(stroked)(Screenshot::take(app, prefix + "typed_in_a_field"))) << "the stroke is still there";

    // Delete asks first, then deletes the ticked object; undo brings it back.
    if (screen.listX > 0) {
        ASSERT_TRUE(app.moveMouse(screen.listX, screen.listY));
        ASSERT_TRUE(app.click(1));
        settle();
    }
    ASSERT_TRUE(app.moveMouse(screen.tickX, screen.tickY));
    ASSERT_TRUE(app.click(1));
    // In portrait the list covers the object: it closes again.
    if (screen.listX > 0) {
        settle();
        ASSERT_TRUE(app.moveMouse(screen.listX, screen.listY));
        ASSERT_TRUE(app.click(1));
    }
    ASSERT_TRUE(app.moveMouse(screen.restX, screen.restY));
    settle();
    const Screenshot ticked = Screenshot::take(app, prefix + "ticked");
    ASSERT_TRUE(app.key("Delete"));
    settle();
    const Screenshot asked = Screenshot::take(app, prefix + "asked");
    EXPECT_GT(asked.changedIn(ticked, screen.yesX - 20, screen.yesY - 10, screen.yesX + 20, screen.yesY + 10, 24), 0.3)
        << "the dialog shows its buttons";
    ASSERT_TRUE(app.moveMouse(screen.yesX, screen.yesY));
    ASSERT_TRUE(app.click(1));
    ASSERT_TRUE(app.moveMouse(screen.restX, screen.restY));
    Screenshot gone;
    EXPECT_TRUE(AppSession::eventually([&] { return objectRows(gone = Screenshot::take(app, prefix + "deleted"), cx) == 0; }))
        << "the object was deleted";
    ASSERT_TRUE(app.key("ctrl+z"));
    Screenshot back;
    EXPECT_TRUE(AppSession::eventually([&] { return objectRows(back = Screenshot::take(app, prefix + "undeleted"), cx) > 0; }))
        << "undo brought it back";
    // The stroke is still unsaved: closing asks first.
    ASSERT_TRUE(app.closeDiscardingChanges(screen.yesX, screen.yesY));
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

TEST_P(DesktopShellAppTest, TheWindowOpensWhereItWasLeft) {
    const Screen screen = GetParam();
    TempHome home;
    const int x = 40, y = 30, width = screen.width - 200, height = screen.height - 300;
    {
        AppSession app({.home = home.path(), .screenWidth = screen.width, .screenHeight = screen.height});
        ASSERT_TRUE(app.resizeWindow(width, height));
        ASSERT_TRUE(app.moveWindow(x, y));
        settle();
        ASSERT_TRUE(app.closeWindow());
        EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
    }
    AppSession app({.home = home.path(), .screenWidth = screen.width, .screenHeight = screen.height});
    settle();
    const Screenshot shot = Screenshot::take(app, std::string("desktop_") + screen.name + "_placed");
    EXPECT_TRUE(black(shot, x - 5, y - 5));
    EXPECT_FALSE(black(shot, x + 5, y + 5));
    EXPECT_FALSE(black(shot, x + width - 5, y + height - 5));
    EXPECT_TRUE(black(shot, x + width + 5, y + height + 5));
    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

// The landscape window shows 0.625 pixels per layout unit, the portrait one 1.
INSTANTIATE_TEST_SUITE_P(BothScreens, DesktopShellAppTest,
                         ::testing::Values(Screen{"landscape", 1280, 800, 400, 25, 1042, 172, 0, 0, 702, 430},
                                           Screen{"portrait", 720, 1280, 260, 40, 340, 274, 504, 40, 460, 690}),
                         [](const auto& info) { return std::string(info.param.name); });

// A screen as low as 360 pixels: the interface keeps the size it has in the 1280 x 800 window
// (a top bar 50 pixels high rather than 22), and at 640 x 360 the whole top bar still fits.
TEST(DesktopShellApp, ALowWindowKeepsTheTextLegible) {
    for (const auto& [width, height] : {std::pair{1280, 360}, {640, 360}}) {
        SCOPED_TRACE(width);
        AppSession app({.screenWidth = width, .screenHeight = height});
        ASSERT_TRUE(app.moveMouse(width / 2, height - 10));
        settle();
        const Screenshot shot = Screenshot::take(app, "desktop_low_" + std::to_string(width));
        ASSERT_EQ(shot.height, height);
        EXPECT_GE(topBarHeight(shot, 2), 45);
        // The settings button, last on the bar, is on screen: its circle differs from the bar.
        const unsigned char* bar = pixel(shot, 2, 2);
        const unsigned char* button = pixel(shot, width - 23, 25);
        EXPECT_GT(std::abs(button[0] - bar[0]) + std::abs(button[1] - bar[1]) + std::abs(button[2] - bar[2]), 12);
        ASSERT_TRUE(app.closeWindow());
        EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
    }
}

}  // namespace
}  // namespace morvane
