// The main screen's popups in the real app, in a landscape 1280 x 800 window and in a portrait
// 720 x 1280 one: the tool picker shows its last row whole and closes with Escape or a press
// beside it; the language list opens above the settings menu and Escape or a press beside it
// closes the list alone; the object row's menu and the objects menu open whole by the right edge
// and close with Escape or a press beside them, choosing nothing; the mesh menu, the brush bar's
// alphas and the about panel close the same way. Screenshots are kept under the build tree.

#include "AppSession.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace morvane {
namespace {

using namespace std::chrono_literals;

struct Point {
    int x, y;
};

struct Layout {
    const char* name;
    int width, height;
    Point tools, lastTool;             // the tool strip's picker button; the last tool's icon in the picker
    Point settings, language, inList;  // the settings button, its language list, a row of the list
    Point inSettings;                  // a spot of the settings menu the list leaves uncovered
    Point objects;                     // the objects header button (portrait: the list waits for it); none in landscape
    Point rowMenu, inRowMenu, headerMenu, inHeaderMenu;
    Point beside;                      // empty viewport, nothing of any popup
    Point side, about, inAbout;        // the side-menu button, its about entry, the about panel's close button
    Point mesh, inMesh, alphas, inAlphas;  // the mesh header button and a spot of its menu; the brush bar's alphas and the round alpha
};

class PopupsAppTest : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        const Layout& layout = GetParam();
        app_ = std::make_unique<AppSession>(AppOptions{.screenWidth = layout.width, .screenHeight = layout.height});
        if (layout.width != 1280) ASSERT_TRUE(app_->resizeWindow(layout.width, layout.height));
        std::this_thread::sleep_for(700ms);
        if (layout.objects.x > 0) click(layout.objects);
        std::this_thread::sleep_for(500ms);
    }
    void TearDown() override {
        ASSERT_TRUE(app_->closeWindow());
        EXPECT_EQ(app_->waitForExit(10s), std::optional<int>(0));
    }

    void click(Point p) {
        ASSERT_TRUE(app_->moveMouse(p.x, p.y));
        ASSERT_TRUE(app_->click(1));
    }
    Screenshot shot(const std::string& name) {
        return Screenshot::take(*app_, "popups_" + std::string(GetParam().name) + "_" + name);
    }
    // Screenshots until `spot` differs from `before` (shown) or matches it again (not shown).
    bool shows(const Screenshot& before, Point spot, bool shown, const std::string& name) {
        const auto check = [&](const Screenshot& s) {
            const double changed = s.changedIn(before, spot.x - 12, spot.y - 12, spot.x + 12, spot.y + 12, 24);
            return shown ? changed > 0.5 : changed < 0.05;
        };
        Screenshot last;
        return AppSession::eventually([&] { return check(last = shot(name)); }) || check(last);
    }
    // Opens a popup with `opener`, checks `inside` shows it, then closes it with Escape and, opened
    // again, with a press beside it.
    void opensAndCloses(const char* what, Point opener, Point inside, const Screenshot& before) {
        SCOPED_TRACE(what);
        const std::string name(what);
        click(opener);
        EXPECT_TRUE(shows(before, inside, true, name)) << "it opened";
        ASSERT_TRUE(app_->key("Escape"));
        EXPECT_TRUE(shows(before, inside, false, name + "_escape")) << "Escape closed it";
        std::this_thread::sleep_for(300ms);
        click(opener);
        EXPECT_TRUE(shows(before, inside, true, name + "_again")) << "it opened again";
        std::this_thread::sleep_for(300ms);
        click(GetParam().beside);
        EXPECT_TRUE(shows(before, inside, false, name + "_beside")) << "a press beside it closed it";
        std::this_thread::sleep_for(300ms);
    }

    std::unique_ptr<AppSession> app_;
};

TEST_P(PopupsAppTest, EachPopupShowsWholeAndClosesOnEscapeOrAPressBeside) {
    const Layout& l = GetParam();
    const Screenshot main = shot("main");
    ASSERT_EQ(main.width, l.width);

    opensAndCloses("tool_picker", l.tools, l.lastTool, main);
    opensAndCloses("row_menu", l.rowMenu, l.inRowMenu, main);
    opensAndCloses("objects_menu", l.headerMenu, l.inHeaderMenu, main);
    opensAndCloses("mesh_menu", l.mesh, l.inMesh, main);
    opensAndCloses("alphas", l.alphas, l.inAlphas, main);
    const Screenshot afterMenus = shot("after_menus");
    EXPECT_LT(afterMenus.changed(main, 24), 0.01) << "closing them chose nothing";

    click(l.side);
    std::this_thread::sleep_for(700ms);
    click(l.about);
    EXPECT_TRUE(shows(main, l.inAbout, true, "about")) << "the about panel opened";
    ASSERT_TRUE(app_->key("Escape"));
    EXPECT_TRUE(shows(main, l.inAbout, false, "about_escape")) << "Escape closed it";

    // The language list over the settings menu: Escape and a press beside it close the list only.
    click(l.settings);
    ASSERT_TRUE(shows(main, l.inSettings, true, "settings"));
    std::this_thread::sleep_for(500ms);
    const Screenshot settings = shot("settings_open");
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "a press beside it");
        click(l.language);
        EXPECT_TRUE(shows(settings, l.inList, true, "language_list")) << "the list opened above the menu";
        if (escape) ASSERT_TRUE(app_->key("Escape"));
        else click(l.beside);
        EXPECT_TRUE(shows(settings, l.inList, false, "language_closed")) << "the list closed";
        EXPECT_TRUE(shows(main, l.inSettings, true, "language_menu_stays")) << "the settings menu stays open";
        std::this_thread::sleep_for(300ms);
    }
    ASSERT_TRUE(app_->key("Escape"));
    EXPECT_TRUE(shows(main, l.inSettings, false, "settings_closed")) << "then Escape closes the menu";
}

// Window pixels; the canvas is 1280 units high in both, 0.625 pixels a unit in landscape.
INSTANTIATE_TEST_SUITE_P(
    BothOrientations, PopupsAppTest,
    ::testing::Values(Layout{"landscape", 1280, 800, {30, 85}, {355, 692}, {1257, 25}, {1172, 125}, {1150, 620},
                             {960, 170}, {-1, -1}, {1202, 172}, {1150, 240}, {1202, 91}, {1150, 200}, {900, 650},
                             {22, 25}, {100, 307}, {787, 333}, {1182, 25}, {332, 82}, {470, 695}, {570, 272}},
                      Layout{"portrait", 720, 1280, {40, 140}, {568, 1108}, {684, 40}, {548, 200}, {450, 960},
                             {190, 272}, {504, 40}, {596, 274}, {600, 400}, {596, 146}, {600, 400}, {708, 1270},
                             {36, 40}, {160, 492}, {596, 534}, {564, 40}, {296, 460}, {600, 1112}, {248, 436}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
