// An image slot of the widget kit gallery (F3) picks a picture in the real app: a tap on the empty
// slot opens the desktop's image chooser (the in-app path entry standing in for the device's
// picker), and the chosen file then shows in the slot.
// Screenshots are kept under the build tree.

#include "AppSession.h"
#include "SceneState.h"
#include "Screenshot.h"

#include <stb_image_write.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

namespace morvane {
namespace {

using namespace std::chrono_literals;

// The slot's middle in the 1280 x 800 window once the gallery is scrolled to its end.
constexpr int kSlotX = 815, kSlotY = 720;
constexpr unsigned char kPicture[3] = {230, 40, 40};

// Share of the pixels in the square of `half` around the slot's middle that show the picture.
double pictureShare(const Screenshot& shot, int half) {
    int hits = 0, all = 0;
    for (int y = kSlotY - half; y <= kSlotY + half; ++y)
        for (int x = kSlotX - half; x <= kSlotX + half; ++x, ++all) {
            const unsigned char* p = &shot.rgb[(std::size_t(y) * std::size_t(shot.width) + std::size_t(x)) * 3];
            int off = 0;
            for (int c = 0; c < 3; ++c) off += std::abs(int(p[c]) - int(kPicture[c]));
            hits += off < 30;
        }
    return all ? double(hits) / all : 0.0;
}

TEST(ImageSlotApp, TappedEmptySlotShowsThePictureChosenInTheDesktopChooser) {
    const Environment developer("MORVANE_DEVELOPER", "1");  // the gallery pages are for developers
    AppSession app;
    const auto picture = app.home() / "red.png";
    std::vector<unsigned char> pixels;
    for (int i = 0; i < 64 * 64; ++i) pixels.insert(pixels.end(), kPicture, kPicture + 3);
    ASSERT_NE(stbi_write_png(picture.c_str(), 64, 64, 3, pixels.data(), 64 * 3), 0);

    ASSERT_TRUE(app.key("F3"));
    std::this_thread::sleep_for(1s * MORVANE_APP_SLOWDOWN);
    ASSERT_TRUE(app.moveMouse(640, 400));
    for (int i = 0; i < 150; ++i) ASSERT_TRUE(app.click(5));  // past the end: the last rows stay put
    std::this_thread::sleep_for(1500ms * MORVANE_APP_SLOWDOWN);
    const Screenshot empty = Screenshot::take(app, "image_slot_empty");
    ASSERT_FALSE(empty.empty());
    ASSERT_LT(pictureShare(empty, 12), 0.05);

    ASSERT_TRUE(app.moveMouse(kSlotX, kSlotY));
    ASSERT_TRUE(app.click(1));
    const auto chooserShown = [&] {
        return Screenshot::take(app, "image_slot_chooser").changed(empty, 30) > 0.05;
    };
    ASSERT_TRUE(AppSession::eventually(chooserShown, 10s)) << "the chooser opened\n" << app.log();
    std::this_thread::sleep_for(300ms * MORVANE_APP_SLOWDOWN);
    ASSERT_TRUE(app.type(picture.string()));
    ASSERT_TRUE(app.key("Return"));
    Screenshot picked;
    EXPECT_TRUE(AppSession::eventually([&] {
        picked = Screenshot::take(app, "image_slot_picked");
        return !picked.empty() && pictureShare(picked, 12) > 0.9;
    })) << "the slot shows the picture\n" << app.log();

    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

}  // namespace
}  // namespace morvane
