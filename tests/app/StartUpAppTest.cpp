// Start-up in the real app from a clean home folder: the logo screen, then the main screen with
// its sphere within 5 s; and a second start that finds what the first one stored.

#include "AppSession.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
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
    // Mean brightness (0..255) of a square of `half` pixels around (x, y) from the top-left.
    double brightness(int x, int y, int half) const {
        double sum = 0;
        int count = 0;
        for (int row = y - half; row <= y + half; ++row)
            for (int column = x - half; column <= x + half; ++column) {
                const unsigned char* p = rgb.data() + (std::size_t(row) * std::size_t(width) + std::size_t(column)) * 3;
                sum += (p[0] + p[1] + p[2]) / 3.0;
                ++count;
            }
        return sum / count;
    }
};

// The screenshot is also kept under the build tree's test output, to be looked at.
Shot capture(AppSession& app, const std::string& name) {
    const fs::path folder = fs::path(MORVANE_BINARY_DIR) / "test-output";
    fs::create_directories(folder);
    const fs::path file = folder / ("startup_" + name + ".png");
    Shot shot;
    if (!app.screenshot(file)) return shot;
    int channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(file.c_str(), &shot.width, &shot.height, &channels, 3),
                                                            stbi_image_free);
    if (pixels) shot.rgb.assign(pixels.get(), pixels.get() + std::size_t(shot.width) * std::size_t(shot.height) * 3);
    return shot;
}

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class TempHome {
public:
    TempHome() {
        std::string pattern = (fs::temp_directory_path() / "morvane-start-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempHome() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void expectCleanExit(AppSession& app) {
    ASSERT_TRUE(app.running());
    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

TEST(StartUpApp, TheLogoThenTheMainScreenWithASphereWithinFiveSeconds) {
    TempHome home;
    const auto started = std::chrono::steady_clock::now();
    AppSession app({.home = home.path(), .waitForMainScreen = false});
    ASSERT_TRUE(app.waitForScreen("Logo", 5s)) << app.log();
    std::this_thread::sleep_for(1s);  // the logo has faded in
    ASSERT_EQ(app.screen(), "Logo") << "the logo shows for two seconds";
    const Shot logo = capture(app, "logo");
    ASSERT_FALSE(logo.rgb.empty());
    const double logoBall = logo.brightness(640, 330, 20);
    const double logoCorner = logo.brightness(60, 60, 20);
    EXPECT_GT(logoBall, logoCorner + 40) << "the clay ball stands out of the dark background";

    ASSERT_TRUE(app.waitForScreen("Main", 5s)) << app.log();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(seconds, (5.0 + 1.0) * MORVANE_APP_SLOWDOWN)
        << "window, logo and loading screen take at most 5 s (plus the display's start)";
    // The main screen draws its first frames after it is up.
    const auto drawn = [](const Shot& shot) {
        return !shot.rgb.empty() && shot.brightness(640, 400, 6) > shot.brightness(640, 700, 6) + 60;
    };
    Shot main;
    EXPECT_TRUE(AppSession::eventually([&] {
        main = capture(app, "main");
        return drawn(main);
    })) << "the sphere in the middle";
    EXPECT_TRUE(app.waitForLog("] first time", 3s)) << app.log();

    const std::string prefs = readText(home.path() / ".local/share/Morvane/prefs.json");
    EXPECT_NE(prefs.find("\"VERSION\""), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("\"hasStorageAcess\""), std::string::npos) << prefs;
    EXPECT_TRUE(fs::is_directory(home.path() / ".local/share/Morvane/Morvane/Matcaps"));
    expectCleanExit(app);
}

TEST(StartUpApp, ASecondStartFindsItsPreferences) {
    TempHome home;
    {
        AppSession first({.home = home.path()});
        ASSERT_TRUE(first.waitForLog("] first time", 3s)) << first.log();
        expectCleanExit(first);
    }
    AppSession second({.home = home.path()});
    // The check follows the brush alphas, a few frames after the main screen is up.
    second.waitForLog("NOT first time", 3s);
    const std::string log = second.log();
    const std::size_t firstRun = log.find("] first time");
    const std::size_t secondRun = log.find("NOT first time");
    EXPECT_NE(firstRun, std::string::npos) << log;
    EXPECT_NE(secondRun, std::string::npos) << "the second start found the version the first one stored\n" << log;
    EXPECT_EQ(log.find("the preferences could not be read"), std::string::npos) << log;
    expectCleanExit(second);
}

}  // namespace
}  // namespace morvane
