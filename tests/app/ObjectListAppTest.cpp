#include "AppSession.h"
#include "ObjectListLayout.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;

using namespace object_list_layout;

TEST(ObjectListApp, CubeAddedThroughTheMenuGetsASecondRowAndUndoTakesItAway) {
    AppSession app;
    std::this_thread::sleep_for(2s * MORVANE_APP_SLOWDOWN);  // the default sphere and its row
    const Screenshot start = Screenshot::take(app, "object_list_app_start");
    ASSERT_FALSE(start.empty());

    const int addX = int(headerButtonX(0)), headerY = int(kHeaderMiddle);
    ASSERT_TRUE(app.moveMouse(addX, headerY));
    ASSERT_TRUE(app.click(1));
    std::this_thread::sleep_for(500ms * MORVANE_APP_SLOWDOWN);  // the add menu opens
    ASSERT_TRUE(app.moveMouse(addX + 60, headerY + int((kCubeItem + 0.5) * 70 * kUnit)));
    ASSERT_TRUE(app.click(1));
    Screenshot added;
    EXPECT_TRUE(AppSession::eventually([&] {
        added = Screenshot::take(app, "object_list_app_cube");
        return !added.empty() && secondRowChange(start, added) > 0.3;
    })) << "a second row shows";

    ASSERT_TRUE(app.moveMouse(int(headerButtonX(1)), headerY));
    ASSERT_TRUE(app.click(1));
    Screenshot undone;
    EXPECT_TRUE(AppSession::eventually([&] {
        undone = Screenshot::take(app, "object_list_app_undone");
        return !undone.empty() && secondRowChange(start, undone) < 0.05;
    })) << "undo hides the cube's row again";

    // The scene has unsaved changes: closing asks first.
    // Undo came back to the saved state: closing quits at once.
    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

}  // namespace
}  // namespace morvane
