// Sculpting in the real app: a drag across the default sphere changes its surface, and undo
// brings the picture back.

#include "AppSession.h"
#include "SceneState.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;

// The 1280 x 800 window: the sphere fills the middle of the view; the top bar's undo button is
// left of the redo button and the mode buttons.
constexpr int kCentreX = 640, kCentreY = 400;
constexpr int kUndoX = 875, kUndoY = 25;
// The tool strip on the left: Standard and Planar; the brush bar's size slider runs from 0.02 at
// x 156 to 1 at x 297 (each tool keeps its own size).
constexpr int kStripX = 30, kStandardY = 130, kPlanarY = 355;
constexpr int kSizeY = 675;
constexpr int sizeX(double size) { return int(156 + (size - 0.02) / 0.98 * 141 + 0.5); }

// Share of the pixels around the sphere's middle that differ clearly between two screenshots.
double sphereChange(const Screenshot& a, const Screenshot& b) {
    return a.changedIn(b, kCentreX - 200, kCentreY - 120, kCentreX + 200, kCentreY + 120, 24);
}

TEST(SculptApp, DragAcrossTheSphereSculptsItAndUndoRestoresIt) {
    AppSession app;
    std::this_thread::sleep_for(2s * MORVANE_APP_SLOWDOWN);  // the default sphere and the panels
    const Screenshot start = Screenshot::take(app, "sculpt_app_start");
    ASSERT_FALSE(start.empty());

    // A press on the sphere sculpts (a press beside it would turn the view).
    ASSERT_TRUE(app.stroke(kCentreX - 45, kCentreY, 18, 5, 2));
    Screenshot sculpted;
    EXPECT_TRUE(AppSession::eventually([&] {
        sculpted = Screenshot::take(app, "sculpt_app_sculpted");
        return !sculpted.empty() && sphereChange(start, sculpted) > 0.02;
    })) << "the stroke raised a ridge across the sphere";

    ASSERT_TRUE(app.moveMouse(kUndoX, kUndoY));
    ASSERT_TRUE(app.click(1));
    Screenshot undone;
    EXPECT_TRUE(AppSession::eventually([&] {
        undone = Screenshot::take(app, "sculpt_app_undone");
        return !undone.empty() && sphereChange(start, undone) < 0.002;
    })) << "undo took the stroke away";

    // The scene has unsaved changes: closing asks first.
    // Undo came back to the saved state: closing quits at once.
    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

// The brush bar's symmetry button: a stroke on the left half also shapes the right half.
TEST(SculptApp, SymmetryButtonMirrorsAStrokeAcrossTheSphere) {
    constexpr int kSymmetryX = 430, kSymmetryY = 695;
    AppSession app;
    std::this_thread::sleep_for(2s * MORVANE_APP_SLOWDOWN);
    const Screenshot start = Screenshot::take(app, "sculpt_symmetry_start");
    ASSERT_FALSE(start.empty());
    const auto rightHalf = [&](const Screenshot& shot) {
        return shot.changedIn(start, kCentreX + 50, kCentreY - 120, kCentreX + 200, kCentreY + 120, 24);
    };
    ASSERT_TRUE(app.moveMouse(kSymmetryX, kSymmetryY));
    ASSERT_TRUE(app.click(1));
    std::this_thread::sleep_for(300ms * MORVANE_APP_SLOWDOWN);
    ASSERT_TRUE(app.stroke(kCentreX - 170, kCentreY, 18, 5, 2));
    Screenshot mirrored;
    EXPECT_TRUE(AppSession::eventually([&] {
        mirrored = Screenshot::take(app, "sculpt_symmetry_mirrored");
        return !mirrored.empty() && rightHalf(mirrored) > 0.02;
    })) << "the mirrored copy of the stroke shaped the right half";
    ASSERT_TRUE(app.closeDiscardingChanges());
}

// A drag across the sphere's middle with the tool at strip row `y`, its size set to `size`.
void strokeWith(AppSession& app, int y, double size) {
    ASSERT_TRUE(app.moveMouse(kStripX, y));
    ASSERT_TRUE(app.click(1));
    std::this_thread::sleep_for(300ms * MORVANE_APP_SLOWDOWN);
    ASSERT_TRUE(app.moveMouse(sizeX(size), kSizeY));
    ASSERT_TRUE(app.click(1));
    std::this_thread::sleep_for(300ms * MORVANE_APP_SLOWDOWN);
    ASSERT_TRUE(app.stroke(kCentreX - 45, kCentreY, 18, 5, 2));
    std::this_thread::sleep_for(500ms * MORVANE_APP_SLOWDOWN);
}

TEST(SculptApp, SmallStandardAndPlanarStrokesStayNearTheSurface) {
    // A small brush (size about 0.05) with Standard, then Planar over the same line; the saved scene
    // reports how far its vertices lie from the sphere's centre. A small brush once carried
    // vertices far off the unit sphere.
    const TempHome temp;
    const std::filesystem::path& home = temp.path();
    const std::filesystem::path state = home / "state.txt";
    const Environment report("MORVANE_PROJECT_STATE_FILE", state.string());

    AppSession app({.home = home});
    std::this_thread::sleep_for(3s * MORVANE_APP_SLOWDOWN);  // the sphere, framed to half the view
    const Screenshot start = Screenshot::take(app, "sculpt_app_small_start");
    strokeWith(app, kStandardY, 0.07);
    strokeWith(app, kPlanarY, 0.07);
    const Screenshot sculpted = Screenshot::take(app, "sculpt_app_small_strokes");
    EXPECT_GT(sphereChange(start, sculpted), 0.001) << "the strokes changed the sphere";

    ASSERT_TRUE(app.key("ctrl+s"));
    std::this_thread::sleep_for(1s * MORVANE_APP_SLOWDOWN);
    ASSERT_TRUE(app.type("small"));
    ASSERT_TRUE(app.key("Return"));
    const auto saved = waitForState(state, "saved", "small", app);
    ASSERT_TRUE(saved) << app.log();
    // The unit sphere; the strokes may raise or cut it by about a brush radius (under 0.1 here).
    EXPECT_GT(saved->nearest, 0.85) << readText(state);
    EXPECT_LT(saved->farthest, 1.15) << readText(state);
    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

}  // namespace
}  // namespace morvane
