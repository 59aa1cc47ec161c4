// The primitive picker in the real app (1280 x 800): the object list's add menu opens the
// picker, which adds a cylinder as a new row; the top bar's undo takes it away again.
// Screenshots are kept under the build tree.

#include "AppSession.h"
#include "ObjectListLayout.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;
using namespace object_list_layout;

// The picker sits in the middle of the window: 480 units wide, its rows 56 units high below the
// two half buttons and the title.
constexpr int kPickerX = 640;
constexpr double kPickerTop = 400 - 672 * kUnit / 2;
constexpr int pickerRowY(int row) { return int(kPickerTop + (136 + row * 56 + 28) * kUnit); }
constexpr int kCreateY = int(kPickerTop + (672 - 16 - 28) * kUnit);
constexpr int kCylinderRow = 7;
constexpr int kPickerItem = 6;  // the add menu's "Primitives and models" row

Screenshot shotWhen(AppSession& app, const std::string& name, const std::function<bool(const Screenshot&)>& done) {
    Screenshot shot;
    AppSession::eventually([&] {
        shot = Screenshot::take(app, "primitives_" + name);
        return !shot.empty() && done(shot);
    });
    return shot;
}

TEST(PrimitivesApp, PickerAddsACylinderAndUndoTakesItAway) {
    AppSession app;
    std::this_thread::sleep_for(2s * MORVANE_APP_SLOWDOWN);
    const Screenshot start = Screenshot::take(app, "primitives_start");
    ASSERT_FALSE(start.empty());

    ASSERT_TRUE(app.moveMouse(kAddX, kHeaderY));
    ASSERT_TRUE(app.click(1));
    std::this_thread::sleep_for(500ms * MORVANE_APP_SLOWDOWN);
    ASSERT_TRUE(app.moveMouse(kAddX + 60, kHeaderY + int((kPickerItem + 0.5) * 70 * kUnit)));
    ASSERT_TRUE(app.click(1));
    const Screenshot picker = shotWhen(app, "picker", [&](const Screenshot& s) {
        return s.changedIn(start, kPickerX - 100, pickerRowY(0), kPickerX + 100, kCreateY, 24) > 0.3;
    });
    ASSERT_GT(picker.changedIn(start, kPickerX - 100, pickerRowY(0), kPickerX + 100, kCreateY, 24), 0.3)
        << "the picker opens";

    ASSERT_TRUE(app.moveMouse(kPickerX, pickerRowY(kCylinderRow)));
    ASSERT_TRUE(app.click(1));
    std::this_thread::sleep_for(300ms * MORVANE_APP_SLOWDOWN);
    ASSERT_TRUE(app.moveMouse(kPickerX, kCreateY));
    ASSERT_TRUE(app.click(1));
    const Screenshot cylinder = shotWhen(app, "cylinder", [&](const Screenshot& s) {
        return s.changedIn(start, int(kPanelLeft), int(kRowsTop + kRowHeight + kRowGap), 1270,
                           int(kRowsTop + 2 * kRowHeight), 24) > 0.3;
    });
    ASSERT_GT(cylinder.changedIn(start, int(kPanelLeft), int(kRowsTop + kRowHeight + kRowGap), 1270,
                                 int(kRowsTop + 2 * kRowHeight), 24),
              0.3)
        << "the cylinder's row shows";

    // The top bar's undo takes the cylinder away again.
    ASSERT_TRUE(app.moveMouse(875, 25));
    ASSERT_TRUE(app.click(1));
    const Screenshot undone = shotWhen(app, "undone", [&](const Screenshot& s) {
        return s.changedIn(start, int(kPanelLeft), int(kRowsTop + kRowHeight + kRowGap), 1270,
                           int(kRowsTop + 2 * kRowHeight), 24) < 0.05;
    });
    EXPECT_LT(undone.changedIn(start, int(kPanelLeft), int(kRowsTop + kRowHeight + kRowGap), 1270,
                               int(kRowsTop + 2 * kRowHeight), 24),
              0.05)
        << "undo hides the cylinder's row";
    ASSERT_TRUE(app.closeWindow());
    EXPECT_EQ(app.waitForExit(10s), std::optional<int>(0));
}

}  // namespace
}  // namespace morvane
