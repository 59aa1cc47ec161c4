// Sculpting in the real app: a drag across the default sphere changes its surface, and undo
// brings the picture back.

#include "AppSession.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;

// The 1280 x 800 window: the sphere sits in the middle (a few wheel steps make it fill the
// middle of the view); the top bar's undo button is left of the redo button and the mode buttons.
constexpr int kCentreX = 640, kCentreY = 400;
constexpr int kWheelSteps = 12;
constexpr int kUndoX = 912, kUndoY = 25;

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

// Share of the pixels around the sphere's middle that differ clearly between two screenshots.
double sphereChange(const Screenshot& a, const Screenshot& b) {
    int changed = 0, total = 0;
    for (int y = kCentreY - 120; y < kCentreY + 120; ++y)
        for (int x = kCentreX - 200; x < kCentreX + 200; ++x, ++total) {
            const unsigned char* p = a.at(x, y);
            const unsigned char* q = b.at(x, y);
            changed += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24 ? 1 : 0;
        }
    return total ? double(changed) / total : 0.0;
}

TEST(SculptApp, DragAcrossTheSphereSculptsItAndUndoRestoresIt) {
    AppSession app;
    std::this_thread::sleep_for(2s * MORVANE_APP_SLOWDOWN);  // the default sphere and the panels
    ASSERT_TRUE(app.moveMouse(kCentreX, kCentreY));
    for (int i = 0; i < kWheelSteps; ++i) ASSERT_TRUE(app.click(4));
    std::this_thread::sleep_for(1s * MORVANE_APP_SLOWDOWN);
    const Screenshot start = shoot(app, "sculpt_app_start");
    ASSERT_TRUE(start.pixels);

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
        sculpted = shoot(app, "sculpt_app_sculpted");
        return sculpted.pixels && sphereChange(start, sculpted) > 0.02;
    })) << "the stroke raised a ridge across the sphere";

    ASSERT_TRUE(app.moveMouse(kUndoX, kUndoY));
    ASSERT_TRUE(app.click(1));
    Screenshot undone;
    EXPECT_TRUE(AppSession::eventually([&] {
        undone = shoot(app, "sculpt_app_undone");
        return undone.pixels && sphereChange(start, undone) < 0.002;
    })) << "undo took the stroke away";

    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

}  // namespace
}  // namespace morvane
