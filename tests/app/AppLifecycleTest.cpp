#include "AppSession.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;

// Closes the window and expects the app to end by itself with status 0.
void expectCleanExit(AppSession& app) {
    ASSERT_TRUE(app.running()) << "the app ended before its window was closed";
    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

TEST(AppLifecycle, KeepsRunningAndExitsWithZeroWhenItsWindowCloses) {
    AppSession app;
    std::this_thread::sleep_for(2s);
    expectCleanExit(app);
}

TEST(AppLifecycle, DrawsIntoItsWindow) {
    AppSession app;
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("morvane_app_" + std::to_string(getpid()) + ".png");
    // The first picture may take a while in a sanitizer build: look again until it is there.
    int centreSum = 0;
    for (int attempt = 0; attempt < 40 && centreSum == 0; ++attempt) {
        std::this_thread::sleep_for(250ms);
        ASSERT_TRUE(app.screenshot(file));
        int width = 0, height = 0, channels = 0;
        std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(file.c_str(), &width, &height, &channels, 3),
                                                                stbi_image_free);
        ASSERT_TRUE(pixels);
        EXPECT_EQ(width, AppSession::kScreenWidth);
        EXPECT_EQ(height, AppSession::kScreenHeight);
        // The screen's root is black; the window's middle shows what the app drew.
        const std::size_t middle = std::size_t(height / 2) * std::size_t(width) + std::size_t(width / 2);
        const unsigned char* centre = pixels.get() + middle * 3;
        centreSum = int(centre[0]) + centre[1] + centre[2];
    }
    std::filesystem::remove(file);
    EXPECT_GT(centreSum, 0);
    expectCleanExit(app);
}

TEST(AppLifecycle, TakesMouseKeysAndTextThenExitsCleanly) {
    AppSession app;
    EXPECT_TRUE(app.moveMouse(200, 200));
    EXPECT_TRUE(app.mouseDown(1));
    EXPECT_TRUE(app.moveMouse(400, 300));
    EXPECT_TRUE(app.mouseUp(1));
    EXPECT_TRUE(app.click(3));
    EXPECT_TRUE(app.click(4));
    EXPECT_TRUE(app.click(5));
    EXPECT_TRUE(app.key("ctrl+z"));
    EXPECT_TRUE(app.type("clay"));
    std::this_thread::sleep_for(300ms);
    expectCleanExit(app);
}

}  // namespace
}  // namespace morvane
