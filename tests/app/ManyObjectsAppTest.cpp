// A last project with many objects, reopened at start: a thousand small objects open and the
// app still ends at once on SIGTERM; a file that claims far more objects than any scene holds
// is refused (the next start would otherwise freeze on it again) and the app goes on.

#include "AppSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace morvane {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A plain project text of `count` objects: tetrahedra, or empty objects.
std::string projectText(int count, bool empty) {
    std::string text = R"({"info":{"name":"many"},"objects":[)";
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += ',';
        if (empty) {
            text += "{}";
            continue;
        }
        text += R"({"type":0,"name":"o)" + std::to_string(i) +
                R"(","active":true,"scale":{"x":1,"y":1,"z":1},"rotation":{"x":0,"y":0,"z":0,"w":1},)"
                R"("vertices":[{"x":0,"y":0,"z":0},{"x":0.3,"y":0,"z":0},{"x":0,"y":0.3,"z":0},{"x":0,"y":0,"z":0.3}],)"
                R"("triangles":[0,2,1,0,1,3,0,3,2,1,2,3]})";
    }
    return text + "]}";
}

// A home whose last project is that text.
void prepareHome(const fs::path& home, const std::string& project) {
    const fs::path file = home / "many.morvane_pro";
    std::ofstream(file) << project;
    fs::create_directories(home / ".local/share/Morvane");
    std::ofstream(home / ".local/share/Morvane/prefs.json")
        << R"({"hasStorageAcess":{"int":1},"last_project":{"string":")" << file.string() << R"("}})";
}

TEST(ManyObjectsApp, AThousandObjectsOpenAndSigtermStillEndsTheRun) {
    const TempHome home;
    prepareHome(home.path(), projectText(1000, false));
    const fs::path state = home.path() / "projects.txt";
    AppSession app({.home = home.path(), .environment = {"MORVANE_PROJECT_STATE_FILE=" + state.string()}});
    EXPECT_TRUE(AppSession::eventually([&] { return readText(state).find("loaded many 4000 ") != std::string::npos; }, 20s))
        << readText(state) << app.log();
    app.terminate();
    EXPECT_EQ(app.waitForExit(10s * MORVANE_APP_SLOWDOWN), std::optional<int>(0));
}

TEST(ManyObjectsApp, AFileClaimingTooManyObjectsIsRefusedAndTheAppAnswers) {
    const TempHome home;
    prepareHome(home.path(), projectText(200000, true));
    AppSession app({.home = home.path()});
    EXPECT_TRUE(app.waitForLog("more than 10000 objects", 10s)) << app.log();
    app.terminate();
    EXPECT_EQ(app.waitForExit(10s * MORVANE_APP_SLOWDOWN), std::optional<int>(0));
}

}  // namespace
}  // namespace morvane
