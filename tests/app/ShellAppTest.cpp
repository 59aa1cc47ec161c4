// The main screen's shell panels in the real app, in a landscape 1280 x 800 window and in a
// portrait 720 x 1280 one: the top bar, the side menu and the settings menu open from their
// buttons and close with Escape; the mesh and view menus, on layers of their own, take clicks
// while open and close with Escape or a tap beside them.
// Screenshots are kept under the build tree.

#include "AppSession.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;

void settle() { std::this_thread::sleep_for(700ms); }

// Screenshots until `done` holds of one (menus animate; a loaded machine draws late), at most a
// few seconds; the last one either way.
template <class Done>
Screenshot captureWhen(AppSession& app, const std::string& name, Done done) {
    Screenshot shot;
    AppSession::eventually([&] {
        shot = Screenshot::take(app, "shell_" + name);
        return done(shot);
    });
    return shot;
}

struct Layout {
    const char* name;
    int width, height;
    // Window pixels of the side-menu button and the settings button, and a spot inside each menu.
    int sideButtonX, sideButtonY, settingsX, settingsY;
    int sideInsideX, sideInsideY, settingsInsideX, settingsInsideY;
    // The brush bar's settings button, on screen in both, and a spot inside the popup it opens.
    int brushSettingsX, brushSettingsY, brushInsideX, brushInsideY;
    // The view button, a spot inside its menu (the chosen projection) and one beside the menu.
    int viewX, viewY, viewInsideX, viewInsideY, besideX, besideY;
    // The brush settings' "Skip back faces" switch.
    int switchX, switchY;
};

class ShellAppTest : public ::testing::TestWithParam<Layout> {};

TEST_P(ShellAppTest, MenusOpenFromTheTopBarAndEscapeClosesThem) {
    const Layout layout = GetParam();
    AppSession app({.screenWidth = layout.width, .screenHeight = layout.height});
    if (layout.width != 1280) {
        ASSERT_TRUE(app.resizeWindow(layout.width, layout.height));
    }
    settle();
    const Screenshot main = Screenshot::take(app, "shell_" + std::string(layout.name) + "_main");
    ASSERT_EQ(main.width, layout.width);

    ASSERT_TRUE(app.moveMouse(layout.sideButtonX, layout.sideButtonY));
    ASSERT_TRUE(app.click(1));
    const int sx = layout.sideInsideX, sy = layout.sideInsideY;
    const auto sideOpen = [&](const Screenshot& shot) { return shot.changedIn(main, sx - 40, sy - 40, sx + 40, sy + 40) > 0.5; };
    const Screenshot side = captureWhen(app, std::string(layout.name) + "_side_menu", sideOpen);
    EXPECT_TRUE(sideOpen(side)) << "the side menu opened";

    ASSERT_TRUE(app.key("Escape"));
    const auto sideClosed = [&](const Screenshot& shot) {
        return shot.changedIn(main, sx - 40, sy - 40, sx + 40, sy + 40) < 0.05;
    };
    const Screenshot closed = captureWhen(app, std::string(layout.name) + "_closed", sideClosed);
    EXPECT_TRUE(sideClosed(closed)) << "Escape closed it";

    ASSERT_TRUE(app.moveMouse(layout.settingsX, layout.settingsY));
    ASSERT_TRUE(app.click(1));
    const int tx = layout.settingsInsideX, ty = layout.settingsInsideY;
    const auto settingsOpen = [&](const Screenshot& shot) {
        return shot.changedIn(main, tx - 15, ty - 15, tx + 15, ty + 15) > 0.5;
    };
    const Screenshot settings = captureWhen(app, std::string(layout.name) + "_settings", settingsOpen);
    EXPECT_TRUE(settingsOpen(settings)) << "the settings menu opened";

    // Another header closes it: one popup at a time.
    ASSERT_TRUE(app.moveMouse(layout.sideButtonX, layout.sideButtonY));
    ASSERT_TRUE(app.click(1));
    const Screenshot switched = captureWhen(app, std::string(layout.name) + "_switched", sideOpen);
    EXPECT_TRUE(sideOpen(switched));
    ASSERT_TRUE(app.key("Escape"));
    EXPECT_TRUE(sideClosed(captureWhen(app, std::string(layout.name) + "_closed_again", sideClosed)));

    // The view menu, on a layer above the shell's tap-outside scrim, closes with a tap beside it.
    ASSERT_TRUE(app.moveMouse(layout.viewX, layout.viewY));
    ASSERT_TRUE(app.click(1));
    const int vx = layout.viewInsideX, vy = layout.viewInsideY;
    const auto viewOpen = [&](const Screenshot& shot) {
        return shot.changedIn(main, vx - 15, vy - 15, vx + 15, vy + 15) > 0.5;
    };
    const Screenshot view = captureWhen(app, std::string(layout.name) + "_view_menu", viewOpen);
    EXPECT_TRUE(viewOpen(view)) << "the view menu opened";
    ASSERT_TRUE(app.moveMouse(layout.besideX, layout.besideY));
    ASSERT_TRUE(app.click(1));
    const auto viewClosed = [&](const Screenshot& shot) {
        return shot.changedIn(main, vx - 15, vy - 15, vx + 15, vy + 15) < 0.05;
    };
    EXPECT_TRUE(viewClosed(captureWhen(app, std::string(layout.name) + "_view_closed", viewClosed)))
        << "a tap beside it closed it";

    ASSERT_TRUE(app.moveMouse(layout.brushSettingsX, layout.brushSettingsY));
    ASSERT_TRUE(app.click(1));
    const int bx = layout.brushInsideX, by = layout.brushInsideY;
    const auto brushOpen = [&](const Screenshot& shot) { return shot.changedIn(main, bx - 15, by - 15, bx + 15, by + 15) > 0.5; };
    const Screenshot brush = captureWhen(app, std::string(layout.name) + "_brush_settings", brushOpen);
    EXPECT_TRUE(brushOpen(brush)) << "the brush bar's settings button opened its popup";
    // Clicks inside reach its rows (it lies above the tap-outside layer); Escape closes it.
    ASSERT_TRUE(app.moveMouse(layout.switchX, layout.switchY));
    ASSERT_TRUE(app.click(1));
    const int wx = layout.switchX, wy = layout.switchY;
    const auto rowFlipped = [&](const Screenshot& shot) { return shot.changedIn(brush, wx - 25, wy - 12, wx + 25, wy + 12, 24) > 0.2; };
    const Screenshot flipped = captureWhen(app, std::string(layout.name) + "_brush_switch", rowFlipped);
    EXPECT_TRUE(rowFlipped(flipped)) << "the click reached the switch";
    EXPECT_TRUE(brushOpen(flipped)) << "and left the popup open";
    ASSERT_TRUE(app.key("Escape"));
    const auto brushClosed = [&](const Screenshot& shot) { return shot.changedIn(main, bx - 15, by - 15, bx + 15, by + 15) < 0.05; };
    EXPECT_TRUE(brushClosed(captureWhen(app, std::string(layout.name) + "_brush_closed", brushClosed))) << "Escape closed it";

    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

TEST(ShellApp, HidingTheInterfaceHidesTheToolStripAndBrushBarUntilShownAgain) {
    AppSession app;
    settle();
    const Screenshot main = Screenshot::take(app, "shell_hide_main");
    // The tool strip on the left and the brush bar at the bottom.
    const auto barsGone = [&](const Screenshot& shot) {
        return shot.changedIn(main, 10, 100, 50, 600, 24) > 0.1 && shot.changedIn(main, 70, 660, 500, 730, 24) > 0.1;
    };
    const auto barsBack = [&](const Screenshot& shot) {
        return shot.changedIn(main, 10, 100, 50, 600, 24) < 0.01 && shot.changedIn(main, 70, 660, 500, 730, 24) < 0.01;
    };
    // Side menu, "Hide the interface".
    ASSERT_TRUE(app.moveMouse(22, 25));
    ASSERT_TRUE(app.click(1));
    settle();
    ASSERT_TRUE(app.moveMouse(113, 270));
    ASSERT_TRUE(app.click(1));
    const Screenshot hidden = captureWhen(app, "hide_hidden", barsGone);
    EXPECT_TRUE(barsGone(hidden));
    // The button left in the corner brings it back.
    ASSERT_TRUE(app.moveMouse(27, 25));
    ASSERT_TRUE(app.click(1));
    EXPECT_TRUE(barsBack(captureWhen(app, "hide_shown", barsBack)));
    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

TEST(ShellApp, RestartAsksFirstThenStartsTheAppAgainFromItsLogo) {
    AppSession app;
    // Side menu, Restart: the scene is new and saved, so the dialog asks "No" or "Yes".
    ASSERT_TRUE(app.moveMouse(22, 25));
    ASSERT_TRUE(app.click(1));
    settle();
    ASSERT_TRUE(app.moveMouse(100, 700));
    ASSERT_TRUE(app.click(1));
    settle();
    Screenshot::take(app, "shell_restart_dialog");
    ASSERT_TRUE(app.moveMouse(777, 430));
    ASSERT_TRUE(app.click(1));
    ASSERT_TRUE(app.waitForScreen("Logo", 10s)) << "the logo again, in the same process\n" << app.log();
    EXPECT_TRUE(app.running());
    ASSERT_TRUE(app.waitForScreen("Main", 10s)) << app.log();
    EXPECT_TRUE(app.waitForLog("NOT first time", 3s)) << "the new run read the stored preferences";
    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

TEST(ShellApp, MeshMenuOpenedFromTheTopBarTakesClicksUntilClosed) {
    AppSession app;
    settle();
    const Screenshot main = Screenshot::take(app, "shell_mesh_main");
    // The Mesh header button; inside the menu, the remesh "Smooth" switch (off in a fresh home)
    // and, for the menu being there, a spot of its voxel-remesh button.
    ASSERT_TRUE(app.moveMouse(1182, 25));
    ASSERT_TRUE(app.click(1));
    const auto menuShown = [&](const Screenshot& shot) { return shot.changedIn(main, 40, 400, 330, 425) > 0.5; };
    const Screenshot open = captureWhen(app, "mesh_menu", menuShown);
    ASSERT_TRUE(menuShown(open)) << "the mesh menu opened";

    ASSERT_TRUE(app.moveMouse(304, 200));
    ASSERT_TRUE(app.click(1));
    const auto switched = [&](const Screenshot& shot) { return shot.changedIn(open, 292, 188, 348, 212, 24) > 0.2; };
    const Screenshot toggled = captureWhen(app, "mesh_menu_toggled", switched);
    EXPECT_TRUE(switched(toggled)) << "the click reached the switch";
    EXPECT_TRUE(menuShown(toggled)) << "and left the menu open";

    ASSERT_TRUE(app.key("Escape"));
    const auto closed = [&](const Screenshot& shot) { return shot.changedIn(main, 40, 400, 330, 425) < 0.05; };
    EXPECT_TRUE(closed(captureWhen(app, "mesh_menu_closed", closed))) << "Escape closed it";
    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

TEST(ShellApp, ViewMenuOpenedFromTheTopBarTurnsTheGridOffAndFollowsTheProjectionKey) {
    AppSession app;
    settle();
    const Screenshot main = Screenshot::take(app, "shell_view_main");
    // The View header button; inside the menu, its grid switch (on in a fresh home), and the
    // dense grid lines near the horizon, above the sphere and left of the menu.
    ASSERT_TRUE(app.moveMouse(1220, 25));
    ASSERT_TRUE(app.click(1));
    const auto menuShown = [&](const Screenshot& shot) { return shot.changedIn(main, 1000, 70, 1200, 90) > 0.3; };
    const Screenshot open = captureWhen(app, "view_menu", menuShown);
    ASSERT_TRUE(menuShown(open)) << "the view menu opened";

    ASSERT_TRUE(app.moveMouse(1230, 490));
    ASSERT_TRUE(app.click(1));
    const auto gridGone = [&](const Screenshot& shot) { return shot.changedIn(open, 450, 160, 900, 188, 24) > 0.03; };
    const Screenshot off = captureWhen(app, "view_menu_grid_off", gridGone);
    EXPECT_TRUE(gridGone(off)) << "the click reached the grid switch";
    EXPECT_TRUE(menuShown(off)) << "and left the menu open";

    ASSERT_TRUE(app.key("Escape"));
    const auto closed = [&](const Screenshot& shot) { return shot.changedIn(main, 1000, 70, 1200, 90) < 0.05; };
    EXPECT_TRUE(closed(captureWhen(app, "view_menu_closed", closed))) << "Escape closed it";

    // The P key switches to orthographic; the menu then shows that choice, its button lit
    // (left of each caption).
    ASSERT_TRUE(app.key("p"));
    ASSERT_TRUE(app.moveMouse(1220, 25));
    ASSERT_TRUE(app.click(1));
    const auto orthographicShown = [&](const Screenshot& shot) {
        return menuShown(shot) && shot.brightness(1100, 152, 4) > shot.brightness(925, 152, 4) + 40;
    };
    const Screenshot keyed = captureWhen(app, "view_menu_after_p", orthographicShown);
    EXPECT_TRUE(orthographicShown(keyed)) << keyed.brightness(1100, 152, 4) << " against " << keyed.brightness(925, 152, 4);
    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

// The canvas is laid out on 720 x 1280 units, matched to the height: a landscape 1280 x 800
// window shows 0.625 pixels per unit, a portrait 720 x 1280 one one pixel per unit.
INSTANTIATE_TEST_SUITE_P(BothOrientations, ShellAppTest,
                         ::testing::Values(Layout{"landscape", 1280, 800, 22, 25, 1257, 25, 150, 300, 1080, 417, 510, 695,
                                                  250, 400, 1220, 25, 994, 162, 600, 600, 395, 520},
                                           Layout{"portrait", 720, 1280, 36, 40, 684, 40, 200, 500, 400, 660, 671, 1112,
                                                  400, 600, 624, 40, 262, 260, 600, 1272, 632, 832}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
