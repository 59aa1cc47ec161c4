// Start-up in the real app from a clean home folder: the logo screen, then the main screen with
// its sphere within 5 s; and a second start that finds what the first one stored.

#include "AppSession.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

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
    const Screenshot logo = Screenshot::take(app, "startup_logo");
    ASSERT_FALSE(logo.empty());
    const double logoBall = logo.brightness(640, 330, 20);
    const double logoCorner = logo.brightness(60, 60, 20);
    EXPECT_GT(logoBall, logoCorner + 40) << "the clay ball stands out of the dark background";

    ASSERT_TRUE(app.waitForScreen("Main", 5s)) << app.log();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(seconds, (5.0 + 1.0) * MORVANE_APP_SLOWDOWN)
        << "window, logo and loading screen take at most 5 s (plus the display's start)";
    // The main screen draws its first frames after it is up.
    const auto drawn = [](const Screenshot& shot) {
        return !shot.empty() && shot.brightness(640, 400, 6) > shot.brightness(640, 700, 6) + 60;
    };
    Screenshot main;
    EXPECT_TRUE(AppSession::eventually([&] {
        main = Screenshot::take(app, "startup_main");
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
