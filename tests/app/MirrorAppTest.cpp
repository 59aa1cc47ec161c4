// Baking a live mirrored copy from the mesh menu in the real app (1280 x 800): the mirror axis
// list and the create button at the foot of the scrolled menu, and the object list showing a
// second object afterwards.

#include "AppSession.h"
#include "ObjectListLayout.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;
using namespace object_list_layout;

TEST(MirrorApp, BakingTheMirrorCopyFromTheMenuAddsASecondObjectToTheList) {
    AppSession app;
    std::this_thread::sleep_for(2s * MORVANE_APP_SLOWDOWN);  // the default sphere and its row
    const Screenshot start = Screenshot::take(app, "mirror_start");
    ASSERT_FALSE(start.empty());
    // The Mesh header button, then the menu scrolled to its foot (the mirror, join and
    // deformation sections).
    ASSERT_TRUE(app.moveMouse(1182, 25));
    ASSERT_TRUE(app.click(1));
    std::this_thread::sleep_for(500ms * MORVANE_APP_SLOWDOWN);
    ASSERT_TRUE(app.moveMouse(180, 500));
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(app.click(5));
    // A busy machine delivers the wheel late: wait until the menu stands still.
    Screenshot scrolled = Screenshot::take(app, "mirror_scrolled");
    ASSERT_TRUE(AppSession::eventually(
        [&] {
            std::this_thread::sleep_for(300ms * MORVANE_APP_SLOWDOWN);
            const Screenshot now = Screenshot::take(app, "mirror_scrolled");
            const bool still = !now.empty() && now.changedIn(scrolled, 10, 100, 360, 790, 24) == 0.0;
            scrolled = now;
            return still;
        },
        10s))
        << "the menu stops scrolling";

    // The axis list: X, once its pop-up is open.
    ASSERT_TRUE(app.moveMouse(262, 300));
    ASSERT_TRUE(app.click(1));
    ASSERT_TRUE(AppSession::eventually([&] {
        const Screenshot open = Screenshot::take(app, "mirror_list");
        return !open.empty() && open.changedIn(scrolled, 360, 340, 440, 480, 24) > 0.5;
    })) << "the axis list opens";
    ASSERT_TRUE(app.moveMouse(200, 383));
    ASSERT_TRUE(app.click(1));
    Screenshot chosen;
    EXPECT_TRUE(AppSession::eventually([&] {
        chosen = Screenshot::take(app, "mirror_axis_x");
        // The pop-up gone and the list showing the new axis.
        return !chosen.empty() && chosen.changedIn(scrolled, 360, 340, 440, 480, 24) < 0.05 &&
               chosen.changedIn(scrolled, 180, 288, 320, 312, 24) > 0.02;
    })) << "the list shows the chosen axis";
    EXPECT_LT(secondRowChange(start, chosen), 0.05) << "a shown copy is no object of its own";

    // The create button bakes the copy into a second object.
    ASSERT_TRUE(app.moveMouse(185, 342));
    ASSERT_TRUE(app.click(1));
    Screenshot baked;
    EXPECT_TRUE(AppSession::eventually([&] {
        baked = Screenshot::take(app, "mirror_baked");
        return !baked.empty() && secondRowChange(start, baked) > 0.3;
    })) << "a second row shows";
    ASSERT_TRUE(app.closeDiscardingChanges());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

}  // namespace
}  // namespace morvane
