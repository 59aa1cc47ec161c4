// A project saved in one run is reopened by the next: the app adds a cube to its sphere, saves
// the scene through Ctrl+S and the save panel, quits, starts again in the same home and must
// come back with that project and the same vertex count (the app reports both through
// MORVANE_PROJECT_STATE_FILE).

#include "AppSession.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;

// The object list panel's add button and its menu's cube row, as the object list test finds
// them in the 1280 x 800 window (layout units scaled by 800 / 1280).
constexpr double kUnit = 800.0 / 1280.0;
constexpr int kAddX = int(1280 - (16 + 480) * kUnit + (16 + 128 + 8 + 28) * kUnit);
constexpr int kHeaderY = int(800 * (1 - 0.92) + (16 + 28) * kUnit);
constexpr int kCubeItem = 4;

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The vertex count of the first "<what> <name> <count>" line of the state file, waiting for it.
std::optional<long> waitForState(const std::filesystem::path& file, const std::string& what, const std::string& name,
                                 AppSession& app) {
    const std::regex line(what + " " + name + " ([0-9]+)");
    for (int i = 0; i < 300 && app.running(); ++i) {
        std::smatch match;
        const std::string text = readText(file);
        if (std::regex_search(text, match, line)) return std::stol(match[1]);
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

// Sets an environment entry the app inherits for the test's length.
struct Environment {
    Environment(const char* name, const std::string& value) : name_(name) { ::setenv(name, value.c_str(), 1); }
    ~Environment() { ::unsetenv(name_); }
    const char* name_;
};

TEST(ProjectsApp, SavedProjectIsReopenedAfterARestartWithItsMeshes) {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvane-projects-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    const std::filesystem::path home = pattern;
    const std::filesystem::path state = home / "projects.txt";
    const Environment report("MORVANE_PROJECT_STATE_FILE", state.string());

    long savedVertices = 0;
    {
        AppSession app({.home = home});
        std::this_thread::sleep_for(2s);  // the default sphere
        // Change the scene's meshes: a cube joins the sphere.
        ASSERT_TRUE(app.moveMouse(kAddX, kHeaderY));
        ASSERT_TRUE(app.click(1));
        std::this_thread::sleep_for(500ms);
        ASSERT_TRUE(app.moveMouse(kAddX + 60, kHeaderY + int((kCubeItem + 0.5) * 70 * kUnit)));
        ASSERT_TRUE(app.click(1));
        std::this_thread::sleep_for(1s);
        // Ctrl+S on the unnamed scene opens the save panel with its name field taking the keys.
        ASSERT_TRUE(app.key("ctrl+s"));
        std::this_thread::sleep_for(1s);
        ASSERT_TRUE(app.type("apptest"));
        ASSERT_TRUE(app.key("Return"));
        const auto saved = waitForState(state, "saved", "apptest", app);
        ASSERT_TRUE(saved) << app.log();
        savedVertices = *saved;
        EXPECT_GT(savedVertices, 0);
        ASSERT_TRUE(app.closeWindow());
        EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
    }
    bool fileFound = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home))
        fileFound = fileFound || entry.path().filename() == "apptest.morvane_pro";
    EXPECT_TRUE(fileFound);
    {
        AppSession app({.home = home});
        const auto loaded = waitForState(state, "loaded", "apptest", app);
        ASSERT_TRUE(loaded) << readText(state) << app.log();
        EXPECT_EQ(*loaded, savedVertices) << readText(state);
        ASSERT_TRUE(app.closeWindow());
        EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
    }
    std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace morvane
