// The voxel boolean mode in the real app (1280 x 800): a second sphere added through the object
// list, both united through the mesh menu's Voxel boolean button, done, then undo. The object
// list shows the result as a new row and undo takes it away. Screenshots are kept under the
// build tree.

#include "AppSession.h"
#include "ObjectListLayout.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;
using namespace object_list_layout;

// Share of the pixels of the list's row `index` (from 0) that differ clearly between two shots.
double rowChange(const Screenshot& a, const Screenshot& b, int index) {
    const int top = int(kRowsTop + index * (kRowHeight + kRowGap) + 4);
    const int bottom = int(kRowsTop + index * (kRowHeight + kRowGap) + kRowHeight - 4);
    const int left = int(kPanelLeft + 24 * kUnit), right = int(1280 - 24 * kUnit);
    return a.changedIn(b, left, top, right, bottom, 24);
}

TEST(VoxelBooleanApp, TwoSpheresUnitedThenDoneGiveANewObjectThatUndoTakesAway) {
    AppSession app;
    std::this_thread::sleep_for(2s * MORVANE_APP_SLOWDOWN);
    const Screenshot start = Screenshot::take(app, "voxel_boolean_start");
    ASSERT_TRUE(app.moveMouse(kAddX, kHeaderY));
    ASSERT_TRUE(app.click(1));
    std::this_thread::sleep_for(500ms * MORVANE_APP_SLOWDOWN);
    ASSERT_TRUE(app.moveMouse(kAddX + 60, kHeaderY + int((2 + 0.5) * 70 * kUnit)));
    ASSERT_TRUE(app.click(1));
    Screenshot added;
    ASSERT_TRUE(AppSession::eventually([&] {
        added = Screenshot::take(app, "voxel_boolean_added");
        // The add menu, which covers the rows while it is open, has closed.
        return !added.empty() && rowChange(start, added, 1) > 0.3 && rowChange(start, added, 3) < 0.05;
    })) << "the second sphere's row shows";

    // Both ticked for the multi-object commands.
    for (int row = 0; row < 2; ++row) {
        ASSERT_TRUE(app.moveMouse(1042, int(kRowsTop + row * (kRowHeight + kRowGap) + 96 * kUnit)));
        ASSERT_TRUE(app.click(1));
        std::this_thread::sleep_for(300ms * MORVANE_APP_SLOWDOWN);
    }
    const Screenshot ticked = Screenshot::take(app, "voxel_boolean_ticked");
    // The Mesh header button, then the menu scrolled to its end, where the Voxel boolean button is.
    // The first click may only close the object list, which counts as an open menu.
    const auto menuShown = [&](const Screenshot& shot) { return shot.changedIn(ticked, 40, 120, 330, 400) > 0.5; };
    Screenshot opened;
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(app.moveMouse(1182, 25));
        ASSERT_TRUE(app.click(1));
        std::this_thread::sleep_for(700ms * MORVANE_APP_SLOWDOWN);
        opened = Screenshot::take(app, "voxel_boolean_mesh_menu");
        if (menuShown(opened)) break;
    }
    ASSERT_TRUE(menuShown(opened)) << "the mesh menu opened";
    std::this_thread::sleep_for(500ms * MORVANE_APP_SLOWDOWN);
    ASSERT_TRUE(app.moveMouse(150, 400));
    for (int i = 0; i < 120; ++i) ASSERT_TRUE(app.click(5));
    std::this_thread::sleep_for(500ms * MORVANE_APP_SLOWDOWN);
    const Screenshot menu = Screenshot::take(app, "voxel_boolean_menu");
    ASSERT_TRUE(app.moveMouse(185, 762));
    ASSERT_TRUE(app.click(1));
    std::this_thread::sleep_for(700ms * MORVANE_APP_SLOWDOWN);
    const Screenshot mode = Screenshot::take(app, "voxel_boolean_mode");
    EXPECT_GT(mode.changedIn(menu, 40, 120, 330, 400, 24), 0.3) << "the mode hides the mesh menu";

    // Generate (both spheres are added); then done and cancel take its place.
    ASSERT_TRUE(app.moveMouse(1138, 566));
    ASSERT_TRUE(app.click(1));
    Screenshot built;
    ASSERT_TRUE(AppSession::eventually([&] {
        built = Screenshot::take(app, "voxel_boolean_built");
        return !built.empty() && built.changedIn(mode, 1020, 550, 1256, 582, 24) > 0.1;
    })) << "done and cancel show";
    // The list shown again (its first row as before) with the result's row. A slow machine may
    // show done a moment after the change above, so the press is tried again.
    Screenshot done;
    const auto listHasResult = [&] {
        done = Screenshot::take(app, "voxel_boolean_done");
        return !done.empty() && rowChange(added, done, 0) < 0.05 && rowChange(added, done, 2) > 0.3;
    };
    bool kept = false;
    for (int attempt = 0; attempt < 3 && !kept; ++attempt) {
        std::this_thread::sleep_for(500ms * MORVANE_APP_SLOWDOWN);
        ASSERT_TRUE(app.moveMouse(1075, 566));
        ASSERT_TRUE(app.click(1));
        kept = AppSession::eventually(listHasResult);
    }
    EXPECT_TRUE(kept) << "the list, shown again, has the result's row";

    // The top bar's undo.
    std::this_thread::sleep_for(500ms * MORVANE_APP_SLOWDOWN);
    ASSERT_TRUE(app.moveMouse(875, 25));
    ASSERT_TRUE(app.click(1));
    Screenshot undone;
    EXPECT_TRUE(AppSession::eventually([&] {
        undone = Screenshot::take(app, "voxel_boolean_undone");
        return !undone.empty() && rowChange(added, undone, 2) < 0.05;
    })) << "undo takes the result away";
    ASSERT_TRUE(app.closeWindow());
}

}  // namespace
}  // namespace morvane
