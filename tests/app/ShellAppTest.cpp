// The main screen's shell panels in the real app, in a landscape 1280 x 800 window and in a
// portrait 720 x 1280 one: the top bar, the side menu and the settings menu open from their
// buttons and close with Escape. Screenshots are kept under the build tree's test output.

#include "AppSession.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace morvane {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct Shot {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // Share of pixels in the rectangle (from the top-left) that differ from `other`'s.
    double changedIn(const Shot& other, int x0, int y0, int x1, int y1) const {
        if (rgb.size() != other.rgb.size() || rgb.empty()) return 0.0;
        std::size_t changed = 0, total = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
                changed += rgb[i] != other.rgb[i] || rgb[i + 1] != other.rgb[i + 1] || rgb[i + 2] != other.rgb[i + 2];
                ++total;
            }
        return double(changed) / double(total);
    }
};

Shot capture(AppSession& app, const std::string& name) {
    const fs::path folder = fs::path(MORVANE_BINARY_DIR) / "test-output";
    fs::create_directories(folder);
    const fs::path file = folder / ("shell_" + name + ".png");
    Shot shot;
    if (!app.screenshot(file)) return shot;
    int channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(file.c_str(), &shot.width, &shot.height, &channels, 3),
                                                            stbi_image_free);
    if (pixels) shot.rgb.assign(pixels.get(), pixels.get() + std::size_t(shot.width) * std::size_t(shot.height) * 3);
    return shot;
}

void settle() { std::this_thread::sleep_for(700ms); }

// Screenshots until `done` holds of one (menus animate; a loaded machine draws late), at most a
// few seconds; the last one either way.
template <class Done>
Shot captureWhen(AppSession& app, const std::string& name, Done done) {
    Shot shot;
    AppSession::eventually([&] {
        shot = capture(app, name);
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
};

class ShellAppTest : public ::testing::TestWithParam<Layout> {};

TEST_P(ShellAppTest, MenusOpenFromTheTopBarAndEscapeClosesThem) {
    const Layout layout = GetParam();
    AppSession app({.screenWidth = layout.width, .screenHeight = layout.height});
    if (layout.width != 1280) {
        ASSERT_TRUE(app.resizeWindow(layout.width, layout.height));
    }
    settle();
    const Shot main = capture(app, std::string(layout.name) + "_main");
    ASSERT_EQ(main.width, layout.width);

    ASSERT_TRUE(app.moveMouse(layout.sideButtonX, layout.sideButtonY));
    ASSERT_TRUE(app.click(1));
    const int sx = layout.sideInsideX, sy = layout.sideInsideY;
    const auto sideOpen = [&](const Shot& shot) { return shot.changedIn(main, sx - 40, sy - 40, sx + 40, sy + 40) > 0.5; };
    const Shot side = captureWhen(app, std::string(layout.name) + "_side_menu", sideOpen);
    EXPECT_TRUE(sideOpen(side)) << "the side menu opened";

    ASSERT_TRUE(app.key("Escape"));
    const auto sideClosed = [&](const Shot& shot) {
        return shot.changedIn(main, sx - 40, sy - 40, sx + 40, sy + 40) < 0.05;
    };
    const Shot closed = captureWhen(app, std::string(layout.name) + "_closed", sideClosed);
    EXPECT_TRUE(sideClosed(closed)) << "Escape closed it";

    ASSERT_TRUE(app.moveMouse(layout.settingsX, layout.settingsY));
    ASSERT_TRUE(app.click(1));
    const int tx = layout.settingsInsideX, ty = layout.settingsInsideY;
    const auto settingsOpen = [&](const Shot& shot) {
        return shot.changedIn(main, tx - 15, ty - 15, tx + 15, ty + 15) > 0.5;
    };
    const Shot settings = captureWhen(app, std::string(layout.name) + "_settings", settingsOpen);
    EXPECT_TRUE(settingsOpen(settings)) << "the settings menu opened";

    // Another header closes it: one popup at a time.
    ASSERT_TRUE(app.moveMouse(layout.sideButtonX, layout.sideButtonY));
    ASSERT_TRUE(app.click(1));
    const Shot switched = captureWhen(app, std::string(layout.name) + "_switched", sideOpen);
    EXPECT_TRUE(sideOpen(switched));

    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

TEST(ShellApp, RestartAsksFirstThenStartsTheAppAgainFromItsLogo) {
    AppSession app;
    // Side menu, Restart: the scene is new and saved, so the dialog asks "No" or "Yes".
    ASSERT_TRUE(app.moveMouse(22, 25));
    ASSERT_TRUE(app.click(1));
    settle();
    ASSERT_TRUE(app.moveMouse(100, 587));
    ASSERT_TRUE(app.click(1));
    settle();
    capture(app, "restart_dialog");
    ASSERT_TRUE(app.moveMouse(777, 430));
    ASSERT_TRUE(app.click(1));
    ASSERT_TRUE(app.waitForScreen("Logo", 10s)) << "the logo again, in the same process\n" << app.log();
    EXPECT_TRUE(app.running());
    ASSERT_TRUE(app.waitForScreen("Main", 10s)) << app.log();
    EXPECT_TRUE(app.waitForLog("NOT first time", 3s)) << "the new run read the stored preferences";
    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

// The canvas is laid out on 720 x 1280 units, matched to the height: a landscape 1280 x 800
// window shows 0.625 pixels per unit, a portrait 720 x 1280 one one pixel per unit.
INSTANTIATE_TEST_SUITE_P(BothOrientations, ShellAppTest,
                         ::testing::Values(Layout{"landscape", 1280, 800, 22, 25, 1257, 25, 150, 300, 1080, 372},
                                           Layout{"portrait", 720, 1280, 36, 40, 684, 40, 200, 500, 400, 660}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
