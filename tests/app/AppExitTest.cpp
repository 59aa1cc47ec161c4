// How a run ends in the real app: closing the window of a scene with unsaved changes asks the
// side menu's question first, SIGTERM during a save lets the save finish and leaves a project the
// next start reopens, and SIGTERM otherwise ends the run at once with status 0.

#include "AppSession.h"
#include "ObjectListLayout.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;

// The object list panel's add button and its menu's cube row.
using namespace object_list_layout;
// The unsaved-changes dialog: its box and its two buttons.
constexpr int kDialogX0 = 460, kDialogY0 = 335, kDialogX1 = 820, kDialogY1 = 465;
constexpr int kCancelX = 777, kButtonsY = 439;
// The save panel's Save button, in the middle of the window.
constexpr int kSaveX = 737, kSaveY = 561;

// Whether the dialog's box shows, against a screenshot taken without it.
bool dialogShown(AppSession& app, const Screenshot& without, const std::string& name) {
    return AppSession::eventually([&] {
        return Screenshot::take(app, name).changedIn(without, kDialogX0, kDialogY0, kDialogX1, kDialogY1, 30) > 0.3;
    });
}

TEST(AppExit, ClosingTheWindowWithUnsavedChangesAsksFirst) {
    AppSession app;
    std::this_thread::sleep_for(2s * MORVANE_APP_SLOWDOWN);
    // A cube makes the scene unsaved.
    ASSERT_TRUE(addCube(app));
    const Screenshot unsaved = Screenshot::take(app, "exit_unsaved");

    ASSERT_TRUE(app.closeWindow());
    EXPECT_TRUE(dialogShown(app, unsaved, "exit_close_asks")) << "the unsaved-changes question";
    EXPECT_TRUE(app.running()) << "the window's close did not quit at once";
    // Cancel keeps the app and its scene.
    ASSERT_TRUE(app.moveMouse(kCancelX, kButtonsY));
    ASSERT_TRUE(app.click(1));
    EXPECT_TRUE(AppSession::eventually([&] {
        return Screenshot::take(app, "exit_cancelled").changedIn(unsaved, kDialogX0, kDialogY0, kDialogX1, kDialogY1, 30) < 0.05;
    })) << "the dialog closed";
    EXPECT_FALSE(app.waitForExit(1s)) << "cancel keeps the app running";

    // Asked again, "Yes" quits with status 0.
    ASSERT_TRUE(app.closeDiscardingChanges());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

// The vertex count of the first "<what> <name> <count> <shape>" line of the state file.
std::optional<long> stateVertices(const std::filesystem::path& file, const std::string& what, const std::string& name) {
    std::smatch match;
    const std::string text = readText(file);
    if (!std::regex_search(text, match, std::regex(what + " " + name + " ([0-9]+) "))) return std::nullopt;
    return std::stol(match[1]);
}

TEST(AppExit, SigtermDuringASaveLetsItFinishAndTheNextStartReopensTheProject) {
    const TempHome home;
    const std::filesystem::path state = home.path() / "projects.txt";
    const std::string stateEntry = "MORVANE_PROJECT_STATE_FILE=" + state.string();
    {
        AppSession app({.home = home.path(), .environment = {stateEntry}});
        std::this_thread::sleep_for(2s * MORVANE_APP_SLOWDOWN);
        // The pointer over the view gives the window the keys.
        ASSERT_TRUE(app.moveMouse(640, 400));
        ASSERT_TRUE(app.click(4));
        std::this_thread::sleep_for(500ms * MORVANE_APP_SLOWDOWN);
        const Screenshot before = Screenshot::take(app, "exit_before_save");
        ASSERT_TRUE(app.key("ctrl+s"));
        ASSERT_TRUE(AppSession::eventually([&] {
            return Screenshot::take(app, "exit_save_panel").brightness(kSaveX, kSaveY, 8) > before.brightness(kSaveX, kSaveY, 8) + 60;
        }, 10s)) << "the save panel opened";
        std::this_thread::sleep_for(300ms * MORVANE_APP_SLOWDOWN);
        ASSERT_TRUE(app.type("kept"));
        // The app comes to rest, so the key and the signal reach it in the same frame.
        std::this_thread::sleep_for(1s * MORVANE_APP_SLOWDOWN);
        ASSERT_TRUE(app.key("Return"));
        app.terminate();
        EXPECT_EQ(app.waitForExit(20s * MORVANE_APP_SLOWDOWN), std::optional<int>(0));
        const std::string log = app.log();
        EXPECT_NE(log.find("a project is being saved: quitting waits for it"), std::string::npos) << log;
        EXPECT_NE(log.find("terminated: quitting"), std::string::npos) << log;
        EXPECT_EQ(log.find("the save was cancelled"), std::string::npos) << log;
    }
    const std::optional<long> saved = stateVertices(state, "saved", "kept");
    ASSERT_TRUE(saved) << readText(state);
    EXPECT_GT(*saved, 0);
    {
        AppSession app({.home = home.path(), .environment = {stateEntry}});
        std::optional<long> loaded;
        AppSession::eventually([&] { return (loaded = stateVertices(state, "loaded", "kept")).has_value(); }, 20s);
        ASSERT_TRUE(loaded) << readText(state) << app.log();
        EXPECT_EQ(*loaded, *saved);
        // Without a save running, SIGTERM ends the run at once.
        app.terminate();
        EXPECT_EQ(app.waitForExit(5s * MORVANE_APP_SLOWDOWN), std::optional<int>(0));
    }
}

}  // namespace
}  // namespace morvane
