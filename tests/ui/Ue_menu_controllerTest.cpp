/*
 * Checks which menus are showing after others are opened, toggled or ended. A menu here is a
 * canvas node, and opening it means making that node active, upon which its controller may close
 * others; the controllers share one static list. ShowMenu buttons build on this and either toggle
 * a menu or, if it has tabs, pick a page. EndMenus acts when it starts, so its lists are filled
 * before the first frame.
 */
#include "KitFixture.h"

#include "platform/canvas/Button.h"
#include "ui/EndMenus.h"
#include "ui/ShowMenu.h"
#include "ui/Ue_components.h"
#include "ui/Ue_menu_controller.h"
#include "ui/Ue_menu_tabs.h"

namespace morvane::test {
namespace {

class Menus : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        // The list is static and outlives a test. Clearing it before and after keeps menus of one
        // test out of the next, where they would upset the expected size of 3.
        Ue_menu_controller::menus.clear();
        Node::create("Kit").addComponent<Ue_components>();
    }
    void TearDown() override {
        Ue_menu_controller::menus.clear();
        KitFixture::TearDown();
    }
    Node& menu(const std::string& name, bool header) {
        Node& node = box(canvasNode(), name).node();
        auto& c = node.addComponent<Ue_menu_controller>();
        c.has_header = header;
        c.header = NodeHandle(&box(node, "Header").node());
        return node;
    }
    // A button at `at` that opens `target`.
    ShowMenu& opener(Node& target, Vector2 at, int tab = -1) {
        Node& node = box(canvasNode(), "Open " + target.name(), at, {80, 80}).node();
        node.addComponent<Button>();
        auto& show = node.addComponent<ShowMenu>();
        show.toShow = NodeHandle(&target);
        show.tabIndex = tab;
        return show;
    }
};

TEST_F(Menus, OneHeaderMenuAtATimeAndMenusWithoutHeaderStayOpen) {
    Node& a = menu("A", true);
    Node& b = menu("B", true);
    Node& c = menu("C", false);
    frame();
    EXPECT_TRUE(a.activeSelf() && b.activeSelf() && c.activeSelf()) << "the first enabling hides nothing";
    EXPECT_FALSE(c.findChild("Header")->activeSelf()) << "a controller without a header hides it";
    ASSERT_EQ(Ue_menu_controller::menus.size(), 3u);
    // With all three closed, each opening below is a real change from hidden to shown, which is
    // what sets off the closing of other menus.
    for (Node* n : {&a, &b, &c}) n->setActive(false);

    a.setActive(true);
    b.setActive(true);
    EXPECT_FALSE(a.activeSelf()) << "opening B hides A";
    c.setActive(true);
    EXPECT_FALSE(b.activeSelf()) << "opening a menu without a header still closes header menus";
    a.setActive(true);
    EXPECT_TRUE(c.activeSelf()) << "a menu without a header stays open";
    b.setActive(true);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(c.activeSelf());
}

TEST_F(Menus, ShowMenuTogglesPlainMenusAndSwitchesTabsOfTabbedOnes) {
    Node& plain = menu("Plain", false);
    Node& tabbed = box(canvasNode(), "Tabbed").node();
    Node& pages = box(tabbed, "Pages").node();
    for (int i = 0; i < 3; ++i) box(pages, "Page" + std::to_string(i));
    auto& tabs = tabbed.addComponent<Ue_menu_tabs>();
    tabs.tabs_container = NodeHandle(&pages);
    ShowMenu& openPlain = opener(plain, {60, 60});
    opener(tabbed, {160, 60}, 2);
    ShowMenu& openLast = opener(tabbed, {260, 60}, -1);
    frame();
    tap({60, 60});
    EXPECT_FALSE(plain.activeSelf()) << "a visible menu without tabs closes";
    tap({60, 60});
    EXPECT_TRUE(plain.activeSelf());

    tap({160, 60});
    EXPECT_TRUE(tabbed.activeSelf()) << "a visible tabbed menu stays open";
    EXPECT_EQ(tabs.current_tab, 2);
    // Closed while page 2 is current, so the button with tab -1 has to bring back that page and
    // not page 0.
    tabbed.setActive(false);
    tap({260, 60});
    EXPECT_TRUE(tabbed.activeSelf());
    EXPECT_EQ(tabs.current_tab, 2) << "tabIndex -1 opens on the tab shown last";

    // The second tap left this menu showing, so the static call hides it: it toggles just as the
    // button does.
    ShowMenu::show(&plain);
    EXPECT_FALSE(plain.activeSelf());
    openPlain.toShow.reset();
    openPlain.show();  // no menu set: nothing
    EXPECT_FALSE(plain.activeSelf());
    (void)openLast;
}

TEST_F(Menus, EndMenusHidesMenusAndLeavesOnlyTheFirstPageOfTabbedOnes) {
    Node& a = menu("A", true);
    Node& tabbed = box(canvasNode(), "Tabbed").node();
    // The pages lie three levels below the tabbed menu. EndMenus is handed only the menu's node
    // and there is no Ue_menu_tabs on it, so it has to find this container by itself.
    Node& container = box(box(box(tabbed, "Scroll View").node(), "Viewport").node(), "Container").node();
    for (int i = 0; i < 3; ++i) box(container, "Page" + std::to_string(i));
    auto& end = box(canvasNode(), "End").node().addComponent<EndMenus>();
    end.menus = {NodeHandle(&a)};
    end.tabbed_menus_tab = {NodeHandle(&tabbed)};
    frame();
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(tabbed.activeSelf());
    // activeSelf gives the node's own flag, so the first page counts as active although the menu
    // above it is hidden. It is the page seen when the menu opens again.
    EXPECT_TRUE(container.child(0).activeSelf());
    EXPECT_FALSE(container.child(1).activeSelf());
    EXPECT_FALSE(container.child(2).activeSelf());
    EXPECT_TRUE(end.ended);
}

}  // namespace
}  // namespace morvane::test
