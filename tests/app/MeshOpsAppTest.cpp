// The mesh menu's voxel-size preview in the real app (1280 x 800): dragging the voxel-size field
// draws the object's voxel cells over it, letting go shows the object as it was. Screenshots are
// kept under the build tree.

#include "AppSession.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;

template <class Done>
Screenshot captureWhen(AppSession& app, const std::string& name, Done done) {
    Screenshot shot;
    AppSession::eventually([&] {
        shot = Screenshot::take(app, "meshops_" + name);
        return done(shot);
    });
    return shot;
}

TEST(MeshOpsApp, DraggingTheVoxelSizeShowsTheCellsOverTheObject) {
    AppSession app;
    std::this_thread::sleep_for(700ms);
    const Screenshot main = Screenshot::take(app, "meshops_main");
    // The Mesh header button, then the voxel-size field inside the menu.
    ASSERT_TRUE(app.moveMouse(1182, 25));
    ASSERT_TRUE(app.click(1));
    const auto menuShown = [&](const Screenshot& shot) { return shot.changedIn(main, 40, 400, 330, 425) > 0.5; };
    const Screenshot open = captureWhen(app, "menu", menuShown);
    ASSERT_TRUE(menuShown(open)) << "the mesh menu opened";

    // Inside the default sphere in the middle of the view (a matcap sphere looks the same from
    // every side, so a drag that also turns the view leaves it alone).
    const auto sphere = [](const Screenshot& shot, const Screenshot& other) {
        return shot.changedIn(other, 628, 388, 652, 412, 40);
    };
    ASSERT_TRUE(app.moveMouse(150, 370));
    std::this_thread::sleep_for(200ms);
    ASSERT_TRUE(app.mouseDown(1));
    for (int x = 160; x <= 300; x += 20) {
        ASSERT_TRUE(app.moveMouse(x, 370));
        std::this_thread::sleep_for(30ms);
    }
    const Screenshot dragging =
        captureWhen(app, "voxel_preview", [&](const Screenshot& shot) { return sphere(shot, open) > 0.5; });
    EXPECT_GT(sphere(dragging, open), 0.5) << "the cells are drawn over the sphere";
    EXPECT_GT(dragging.changedIn(open, 250, 355, 350, 385), 0.02) << "the field shows the dragged size";
    ASSERT_TRUE(app.mouseUp(1));
    const Screenshot released =
        captureWhen(app, "voxel_released", [&](const Screenshot& shot) { return sphere(shot, open) < 0.1; });
    EXPECT_LT(sphere(released, open), 0.1) << "the preview is gone once the drag ends";
    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

}  // namespace
}  // namespace morvane
