// The real app with a copied and damaged assets folder (MORVANE_ASSETS): a file it cannot run
// without stops the start with a message naming it and a non-zero status, instead of a black
// window that never ends; another damaged file is named in a toast on a working main screen.

#include "AppSession.h"
#include "Screenshot.h"
#include "Subprocess.h"
#include "VirtualDisplay.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A copy of the app's assets folder, damaged by `damage`.
struct DamagedAssets {
    // `home` is declared last but, like every member, is initialised before this body runs, so
    // path() already points into an existing folder. The damage touches the copy alone; the source
    // tree's assets stay as they are.
    explicit DamagedAssets(const std::function<void(const fs::path& assets)>& damage) {
        fs::copy(MORVANE_SOURCE_DIR "/assets", path(), fs::copy_options::recursive);
        damage(path());
    }
    fs::path path() const { return home.path() / "assets"; }
    TempHome home;
};

// Keeps the first half of the bytes, rounded down: 1001 bytes become 500. The text is read before
// the stream opens, since opening with trunc empties the file.
void truncate(const fs::path& file) {
    const std::string text = readText(file);
    std::ofstream(file, std::ios::trunc) << text.substr(0, text.size() / 2);
}

struct Essential {
    const char* name;
    std::function<void(const fs::path&)> damage;
    // What the message names.
    const char* named;
};

class AssetsAppEssential : public ::testing::TestWithParam<Essential> {};

TEST_P(AssetsAppEssential, StopsTheStartWithAMessageNamingTheFile) {
    const Essential& c = GetParam();
    // Declared before the app so that it is destroyed after it: the folder holds the app's home,
    // assets and log. The log lies beside "assets", so removing that folder leaves it alone.
    const DamagedAssets assets(c.damage);
    const fs::path log = assets.home.path() / "app.log";
    const VirtualDisplay display(1280, 800);
    const int logFd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const fs::path home = assets.home.path();
    // Started directly, because AppSession's constructor waits for a window and throws when none
    // comes, while here the process is expected to end by itself.
    Subprocess app({MORVANE_APP},
                   {.environment = {display.environmentEntry(), "SDL_VIDEODRIVER=x11", "HOME=" + home.string(),
                                    "XDG_DATA_HOME=" + (home / ".local/share").string(),
                                    "XDG_CONFIG_HOME=" + (home / ".config").string(),
                                    "MORVANE_ASSETS=" + assets.path().string(), "ASAN_OPTIONS=detect_leaks=0"},
                    .stderrFd = logFd});
    if (logFd >= 0) ::close(logFd);
    const std::optional<int> status = app.waitForExit(20s * MORVANE_APP_SLOWDOWN);
    // An empty status means the limit passed without an exit; the assertion ends the test before
    // the next line dereferences it.
    ASSERT_TRUE(status) << "the app neither ran nor said why:\n" << readText(log);
    EXPECT_EQ(*status, 2);
    const std::string text = readText(log);
    EXPECT_NE(text.find("Morvane cannot run"), std::string::npos) << text;
    EXPECT_NE(text.find(c.named), std::string::npos) << text;
}

// The last argument turns each entry's `name` into the test's suffix, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Damage, AssetsAppEssential,
    ::testing::Values(
        Essential{"no_assets_folder", [](const fs::path& assets) { fs::remove_all(assets); }, "is missing"},
        Essential{"truncated_shell_panel", [](const fs::path& assets) { truncate(assets / "panels/shell.json"); },
                  "panels/shell.json"},
        Essential{"no_dialog_panel", [](const fs::path& assets) { fs::remove(assets / "panels/dialog.json"); },
                  "panels/dialog.json"},
        Essential{"no_matcap_shader", [](const fs::path& assets) { fs::remove(assets / "shaders/matcap.shader"); },
                  "shaders/matcap.shader"},
        Essential{"broken_lit_shader",
                  [](const fs::path& assets) { std::ofstream(assets / "shaders/lit.shader") << "this is no shader"; },
                  "shaders/lit.shader"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetsApp, AMissingEnglishTextFileIsNamedInAToastOnAWorkingMainScreen) {
    const DamagedAssets assets([](const fs::path& path) { fs::remove(path / "lang/en.txt"); });
    AppSession app({.environment = {"MORVANE_ASSETS=" + assets.path().string()}});
    EXPECT_TRUE(app.waitForLog("Damaged or missing files: lang/en.txt", 5s)) << app.log();
    std::this_thread::sleep_for(1s * MORVANE_APP_SLOWDOWN);  // the toast has come in
    Screenshot::take(app, "assets_missing_english_toast");
    ASSERT_TRUE(app.closeWindow());
    // Comparing optionals makes a timeout, which gives an empty one, fail just as a non-zero
    // status does.
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

}  // namespace
}  // namespace morvane
