#include "AppSession.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;

// Where the object list panel's controls are in the 1280 x 800 window: the panel is 480 x (0.62
// of the height) layout units at the right edge, 16 units in, and the canvas scales layout
// units by 800 / 1280.
constexpr double kUnit = 800.0 / 1280.0;
constexpr double kPanelLeft = 1280 - (16 + 480) * kUnit;
constexpr double kPanelTop = 800 * (1 - 0.92);
constexpr double kHeaderMiddle = kPanelTop + (16 + 28) * kUnit;
constexpr double kRowsTop = kPanelTop + (16 + 56 + 8) * kUnit;
constexpr double kRowHeight = 128 * kUnit, kRowGap = 8 * kUnit;
// The header: the title (128 units), then buttons of 56 with gaps of 8: add, undo, redo, ...
constexpr double headerButtonX(int index) { return kPanelLeft + (16 + 128 + 8 + index * 64 + 28) * kUnit; }
// The add menu's pop-up hangs from the pointer; its rows are 70 units high.
constexpr int kCubeItem = 4;

struct Screenshot {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
    const unsigned char* at(int x, int y) const { return pixels.get() + (std::size_t(y) * width + x) * 3; }
};

Screenshot shoot(AppSession& app, const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(MORVANE_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / (name + ".png");
    Screenshot shot;
    if (!app.screenshot(file)) return shot;
    int channels = 0;
    shot.pixels.reset(stbi_load(file.c_str(), &shot.width, &shot.height, &channels, 3));
    return shot;
}

// Share of the pixels of the second row's area that differ clearly between two screenshots.
double secondRowChange(const Screenshot& a, const Screenshot& b) {
    const int top = int(kRowsTop + kRowHeight + kRowGap + 4), bottom = int(kRowsTop + 2 * kRowHeight + kRowGap - 4);
    const int left = int(kPanelLeft + 24 * kUnit), right = int(1280 - 24 * kUnit);
    int changed = 0, total = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x, ++total) {
            const unsigned char* p = a.at(x, y);
            const unsigned char* q = b.at(x, y);
            changed += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24 ? 1 : 0;
        }
    return total ? double(changed) / total : 0.0;
}

TEST(ObjectListApp, CubeAddedThroughTheMenuGetsASecondRowAndUndoTakesItAway) {
    AppSession app;
    std::this_thread::sleep_for(2s * MORVANE_APP_SLOWDOWN);  // the default sphere and its row
    const Screenshot start = shoot(app, "object_list_app_start");
    ASSERT_TRUE(start.pixels);

    const int addX = int(headerButtonX(0)), headerY = int(kHeaderMiddle);
    ASSERT_TRUE(app.moveMouse(addX, headerY));
    ASSERT_TRUE(app.click(1));
    std::this_thread::sleep_for(500ms * MORVANE_APP_SLOWDOWN);  // the add menu opens
    ASSERT_TRUE(app.moveMouse(addX + 60, headerY + int((kCubeItem + 0.5) * 70 * kUnit)));
    ASSERT_TRUE(app.click(1));
    Screenshot added;
    EXPECT_TRUE(AppSession::eventually([&] {
        added = shoot(app, "object_list_app_cube");
        return added.pixels && secondRowChange(start, added) > 0.3;
    })) << "a second row shows";

    ASSERT_TRUE(app.moveMouse(int(headerButtonX(1)), headerY));
    ASSERT_TRUE(app.click(1));
    Screenshot undone;
    EXPECT_TRUE(AppSession::eventually([&] {
        undone = shoot(app, "object_list_app_undone");
        return undone.pixels && secondRowChange(start, undone) < 0.05;
    })) << "undo hides the cube's row again";

    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

}  // namespace
}  // namespace morvane
