/*
 * Checks a tabbed menu: building its buttons from a template, switching pages, keeping scroll
 * positions and handling disabled pages. makeMenu lays out a bar, a scroll view and pages that
 * carry their own button properties, and the first frame builds the buttons and selects a page.
 * After that, taps and setTab both change current_tab, and the tests read the result from the page
 * nodes, the icon colours and the position of the container that the pages share. Page, button and
 * state flag with the same index belong together.
 */
#include "KitFixture.h"

#include "core/Translator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/UiText.h"
#include "ui/GlobalColors.h"
#include "ui/Ue_components.h"
#include "ui/Ue_menu_tabs.h"
#include "ui/Ue_menu_tabs_buttonProperties.h"

namespace morvane::test {
namespace {

class Tabs : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Node::create("Kit").addComponent<Ue_components>();
        // This flag is static and one test switches it off, so it is set again on both sides of a
        // test; otherwise the outcome would depend on the order in which tests run.
        Ue_menu_tabs::save_scroll_position = true;
    }
    void TearDown() override {
        Ue_menu_tabs::save_scroll_position = true;
        KitFixture::TearDown();
    }
    // A menu with a tab bar along the top (template button first) and a scroll view of pages.
    Ue_menu_tabs& makeMenu(int pageCount, std::vector<bool> disabled = {}) {
        Node& menu = box(canvasNode(), "Menu", {360, 640}, {600, 900}, false).node();
        Node& bar = box(menu, "TabButtons", {300, 860}, {600, 80}, false).node();
        // The template has to be the bar's first child, and the icon the template's first child:
        // the copies follow the template in the bar, and iconColor reads child(0) of a copy.
        Node& templ = box(bar, "Template", {0, 0}, {80, 80}).node();
        templ.addComponent<Button>();
        box(templ, "Icon", {40, 40}, {48, 48}, false).node().addComponent<UiText>();
        RectTransform& scroll = box(menu, "Scroll View", {300, 400}, {600, 800});
        RectTransform& pages = box(scroll.node(), "Pages", {300, 400}, {600, 2000}, false);
        auto& sr = scroll.node().addComponent<ScrollRect>();
        sr.setContent(&pages);
        sr.setViewport(&scroll);
        top = &box(menu, "Top", {0, 0}, {600, 40}).node();
        for (int i = 0; i < pageCount; ++i) {
            Node& page = box(pages.node(), "Page" + std::to_string(i), {0, 0}, {600, 300}, false).node();
            box(page, "Title", {0, 0}, {300, 40}, false).node().addComponent<UiText>();
            auto& props = page.addComponent<Ue_menu_tabs_buttonProperties>();
            props.title = i == 0 ? "@cancel" : "page " + std::to_string(i);
            props.icon_glyph = "tab" + std::to_string(i);
            props.has_top = i == 1;
            props.disabled = i < int(disabled.size()) && disabled[std::size_t(i)];
        }
        auto& tabs = menu.addComponent<Ue_menu_tabs>();
        tabs.tab_buttons_container = NodeHandle(&bar);
        tabs.tabs_container = NodeHandle(&pages.node());
        tabs.scrollView = &sr;
        tabs.has_top = true;
        tabs.container_top = NodeHandle(top);
        return tabs;
    }
    // The copies keep the template's place: spread them out to tap them.
    static void spread(Ue_menu_tabs& tabs) {
        for (int i = 0; i < tabs.number_of_tabs; ++i)
            tabs.tabButton(i)->getComponent<RectTransform>()->setAnchoredPosition({50.0f + 100.0f * float(i), 40});
    }
    static Color iconColor(Ue_menu_tabs& tabs, int i) { return tabs.tabButton(i)->child(0).getComponent<UiText>()->color(); }
    static float scrolled(Ue_menu_tabs& tabs) { return tabs.tabs_container->getComponent<RectTransform>()->anchoredPosition().y; }
    static void scrollTo(Ue_menu_tabs& tabs, float y) { tabs.tabs_container->getComponent<RectTransform>()->setAnchoredPosition({0, y}); }

    Node* top = nullptr;
};

TEST_F(Tabs, BuildsOneButtonPerPageAndSelectsTheDefault) {
    Node::create("Translator").addComponent<Translator>(Translator::readLanguageFiles(MORVANE_SOURCE_DIR "/assets/lang"));
    Ue_menu_tabs& tabs = makeMenu(3);
    tabs.default_tab = 1;
    frame();
    Node& bar = *tabs.tab_buttons_container;
    ASSERT_EQ(bar.childCount(), 4u);
    EXPECT_FALSE(bar.child(0).activeSelf()) << "the template stays hidden";
    EXPECT_EQ(tabs.number_of_tabs, 3);
    EXPECT_EQ(tabs.current_tab, 1);
    EXPECT_EQ(tabs.tabButton(2)->child(0).getComponent<UiText>()->text(), "tab2");
    const ThemeColors& colors = GlobalColors::current();
    EXPECT_EQ(iconColor(tabs, 1), colors.Secondary_light);
    EXPECT_EQ(iconColor(tabs, 0), colors.PrimaryTextColor);
    EXPECT_TRUE(tabs.pages()[1]->activeSelf());
    EXPECT_FALSE(tabs.pages()[0]->activeSelf());
    EXPECT_TRUE(top->activeSelf()) << "page 1 shows the top bar";
    EXPECT_EQ(tabs.pages()[0]->child(0).getComponent<UiText>()->text(), "Cancel") << "titles are translated";

    // The former copies have to be gone when the call returns: 4 children plus 3 new copies would
    // otherwise make 7.
    tabs.build_tab_buttons();
    EXPECT_EQ(bar.childCount(), 4u) << "building again replaces the buttons";

    spread(tabs);
    frame();
    tap(centerOf(*tabs.tabButton(0)->getComponent<RectTransform>()));
    EXPECT_EQ(tabs.current_tab, 0);
    EXPECT_FALSE(top->activeSelf());
    EXPECT_EQ(iconColor(tabs, 0), colors.Secondary_light);
}

TEST_F(Tabs, EachPageKeepsItsScrollPositionUnlessSwitchedOff) {
    Ue_menu_tabs& tabs = makeMenu(2);
    frame();
    // Page 0 is left at 300, and page 1, not visited before, opens at 0. Leaving page 1 at 120 and
    // going back to each shows that offsets are kept per page, even though one container is
    // scrolled for both.
    scrollTo(tabs, 300);
    tabs.setTab(1);
    EXPECT_EQ(scrolled(tabs), 0.0f);
    scrollTo(tabs, 120);
    tabs.setTab(0);
    EXPECT_EQ(scrolled(tabs), 300.0f);
    tabs.setTab(1);
    EXPECT_EQ(scrolled(tabs), 120.0f);
    EXPECT_EQ(tabs.scrollView->movementType(), ScrollRect::MovementType::Elastic);

    // Page 0 was last left at 300 and the container stands at 300 now, so reading 0 after the
    // switch shows a real reset: neither the remembered offset nor the present one is used.
    Ue_menu_tabs::save_scroll_position = false;
    scrollTo(tabs, 300);
    tabs.setTab(0);
    EXPECT_EQ(scrolled(tabs), 0.0f);
    tabs.setTab(7);  // no such page: nothing changes
    EXPECT_EQ(tabs.current_tab, 0);
}

TEST_F(Tabs, DisabledPagesAreDimmedOrHiddenAndStateFlagsPickPages) {
    Ue_menu_tabs& tabs = makeMenu(3, {false, true, false});
    frame();
    spread(tabs);
    EXPECT_FALSE(tabs.tabButton(1)->getComponent<Button>()->interactable());
    EXPECT_EQ(iconColor(tabs, 1).a, 0.5f);
    tap(centerOf(*tabs.tabButton(1)->getComponent<RectTransform>()));
    EXPECT_EQ(tabs.current_tab, 0) << "a disabled tab takes no click";
    // A tab change recolours the icons. If that wrote the plain theme colour, the alpha of 0.5
    // would be lost and the disabled tab would look usable.
    tabs.setTab(2);
    EXPECT_EQ(iconColor(tabs, 1).a, 0.5f) << "recolouring keeps the dimmed alpha";
    // Set before building again, since the new buttons are what shows its effect: the disabled
    // page's button is now hidden and no longer just dimmed.
    tabs.hide_disables_tabs_buttons = true;
    tabs.build_tab_buttons();
    EXPECT_FALSE(tabs.tabButton(1)->activeSelf());

    // One flag per page, by index. With only the last one set, button 0 disappears and page 2 is
    // current. With none set, as below, no page and no button is left showing, so code using the
    // menu must not count on a visible page.
    tabs.change_tabs_state({false, false, true});
    EXPECT_FALSE(tabs.tabButton(0)->activeSelf());
    EXPECT_TRUE(tabs.tabButton(2)->activeSelf());
    EXPECT_EQ(tabs.current_tab, 2);
    tabs.change_tabs_state({false, false, false});
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(tabs.pages()[std::size_t(i)]->activeSelf());
        EXPECT_FALSE(tabs.tabButton(i)->activeSelf());
    }
}

}  // namespace
}  // namespace morvane::test
