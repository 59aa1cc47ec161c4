// A project saved in one run is reopened by the next: the app sculpts a ridge across its sphere,
// adds a cube, saves the scene through Ctrl+S and the save panel, quits, starts again in the same
// home and must come back with that project, the same vertex count and the same shapes (the app
// reports them through MORVANE_PROJECT_STATE_FILE), seen through the camera it was saved with.

#include "AppSession.h"
#include "ObjectListLayout.h"
#include "SceneState.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;

// The object list panel's add button and its menu's cube row.
using namespace object_list_layout;
// The sphere in the middle of the view, which a new scene fills with it.
constexpr int kCentreX = 640, kCentreY = 400;
// The middle of the view, where the zoomed-in shapes lie.
constexpr int kViewX0 = 440, kViewY0 = 250, kViewX1 = 840, kViewY1 = 550;
// Inside the save panel, in the middle of the window.
constexpr int kPanelX0 = 480, kPanelY0 = 220, kPanelX1 = 800, kPanelY1 = 580;

TEST(ProjectsApp, SavedProjectIsReopenedAfterARestartWithItsMeshes) {
    const TempHome temp;
    const std::filesystem::path& home = temp.path();
    const std::filesystem::path state = home / "projects.txt";
    const Environment report("MORVANE_PROJECT_STATE_FILE", state.string());

    SceneState savedState;
    Screenshot beforeSave;
    {
        AppSession app({.home = home});
        std::this_thread::sleep_for(2s * MORVANE_APP_SLOWDOWN);  // the default sphere
        // Sculpt: a stroke across the sphere.
        ASSERT_TRUE(app.stroke(kCentreX - 45, kCentreY, 18, 5));
        std::this_thread::sleep_for(500ms * MORVANE_APP_SLOWDOWN);
        // Change the scene's meshes: a cube joins the sphere.
        ASSERT_TRUE(addCube(app));
        beforeSave = Screenshot::take(app, "projects_before_save");
        // Ctrl+S on the unnamed scene opens the save panel with its name field taking the keys:
        // the name's "p" and "1" are view keys, which must leave a field's typing alone.
        ASSERT_TRUE(app.key("ctrl+s"));
        // Typing starts once the panel shows, as a user's would.
        const auto panelShown = [&] {
            return Screenshot::take(app, "projects_save_panel").changedIn(beforeSave, kPanelX0, kPanelY0, kPanelX1, kPanelY1, 30) > 0.5;
        };
        ASSERT_TRUE(AppSession::eventually(panelShown, 10s)) << "the save panel opened";
        std::this_thread::sleep_for(300ms * MORVANE_APP_SLOWDOWN);
        ASSERT_TRUE(app.type("shape1"));
        ASSERT_TRUE(app.key("Return"));
        const auto saved = waitForState(state, "saved", "shape1", app);
        ASSERT_TRUE(saved) << app.log();
        savedState = *saved;
        EXPECT_GT(savedState.vertices, 0);
        ASSERT_TRUE(app.closeWindow());
        EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
    }
    bool fileFound = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home))
        fileFound = fileFound || entry.path().filename() == "shape1.morvane_pro";
    EXPECT_TRUE(fileFound);
    {
        AppSession app({.home = home});
        const auto loaded = waitForState(state, "loaded", "shape1", app);
        ASSERT_TRUE(loaded) << readText(state) << app.log();
        EXPECT_EQ(loaded->vertices, savedState.vertices) << readText(state);
        EXPECT_EQ(loaded->shape, savedState.shape) << "the sculpted shapes come back: " << readText(state);
        // The settings' camera switch starts on: the view is the zoomed one of the save.
        const auto sameView = [&](const Screenshot& shot) {
            return shot.changedIn(beforeSave, kViewX0, kViewY0, kViewX1, kViewY1, 30) < 0.1;
        };
        Screenshot reopened;
        AppSession::eventually([&] {
            reopened = Screenshot::take(app, "projects_reopened");
            return sameView(reopened);
        });
        EXPECT_TRUE(sameView(reopened)) << reopened.changedIn(beforeSave, kViewX0, kViewY0, kViewX1, kViewY1, 30);
        ASSERT_TRUE(app.closeWindow());
        EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
    }
}

}  // namespace
}  // namespace morvane
