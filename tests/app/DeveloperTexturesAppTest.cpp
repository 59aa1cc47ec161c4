// The developers' texture tools in the real app: with the developer switch, F10 exports the
// current object's colour atlas with a textured OBJ and F9 bakes its vertex colours, both into
// the build's developer output folder.

#include "AppSession.h"

#include <stb_image.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

namespace morvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Width and height of a PNG file; zero when it cannot be read.
std::pair<int, int> pictureSize(const fs::path& file) {
    int width = 0, height = 0, channels = 0;
    if (!stbi_info(file.c_str(), &width, &height, &channels)) return {0, 0};
    return {width, height};
}

TEST(DeveloperTexturesApp, KeysExportTheAtlasWithTheObjAndBakeTheColours) {
    const fs::path out = fs::path(MORVANE_BINARY_DIR) / "developer";
    for (const char* file : {"test.obj", "albido.png", "VertexColors.png"}) fs::remove(out / file);
    AppSession app({.environment = {"MORVANE_DEVELOPER=1"}});
    std::this_thread::sleep_for(500ms);

    ASSERT_TRUE(app.key("F10"));
    ASSERT_TRUE(AppSession::eventually([&] { return fs::exists(out / "albido.png"); }));
    const std::string obj = readText(out / "test.obj");
    EXPECT_EQ(obj.rfind("o test\nv ", 0), 0u);
    EXPECT_NE(obj.find("\nvt "), std::string::npos);
    EXPECT_NE(obj.find("\nf 1/"), std::string::npos);
    const auto [side, height] = pictureSize(out / "albido.png");
    EXPECT_GT(side, 0);
    EXPECT_EQ(side % 3, 0);
    EXPECT_EQ(side, height);

    ASSERT_TRUE(app.key("F9"));
    ASSERT_TRUE(AppSession::eventually([&] { return fs::exists(out / "VertexColors.png"); }, 8s));
    EXPECT_EQ(pictureSize(out / "VertexColors.png"), std::make_pair(2048, 2048));
    EXPECT_TRUE(app.running());
}

}  // namespace
}  // namespace morvane
