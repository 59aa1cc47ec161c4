/*
 * Opens the second kit gallery page from its panel files and works it like a user, with taps,
 * drags and Escape presses, then checks node state and rendered pixels. Each test calls open()
 * first, which sets the page pointer that at(), lastEvent() and scrollToShow() depend on. Sections
 * further down must be scrolled into view before they are tapped or rendered. Menus, key source,
 * prompts and plugins are shared static state, so they are cleared around the tests that use them.
 */
#include "KitGlFixture.h"

#include "core/Translator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/UiText.h"
#include "core/NativeNative.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/device/DesktopPrompts.h"
#include "platform/device/DevicePlugins.h"
#include "platform/device/PluginMessages.h"
#include "ui/DesktopInputDialog.h"
#include "ui/InputDialogView.h"
#include "ui/GlobalColors.h"
#include "ui/KitComponents.h"
#include "ui/KitGallery.h"
#include "ui/KitGallery2.h"
#include "ui/Ue_bezier.h"
#include "ui/Ue_bezier_container.h"
#include "ui/Ue_bezier_saveload.h"
#include "ui/Ue_edittext.h"
#include "ui/Ue_menu_controller.h"
#include "ui/Ue_menu_tabs.h"
#include "ui/Ue_textview.h"
#include "ui/UiKeys.h"

#include <algorithm>

namespace morvane::test {
namespace {

class Gallery2 : public KitGlFixture {
protected:
    void SetUp() override {
        KitGlFixture::SetUp();
        // The base set-up can skip the test, and then the canvas used below may never have been
        // built.
        if (IsSkipped()) return;
        // From here on canvas and canvasNode() must not be used; page and at() take their place.
        canvas->node().destroy();  // the page brings its own canvas
        // The list is static and outlives a test, so it is emptied here and in TearDown to keep
        // menus of one page from showing up in the next test.
        Ue_menu_controller::menus.clear();
        registerKitComponents(components);
        Node::create("Translator").addComponent<Translator>(Translator::readLanguageFiles(MORVANE_SOURCE_DIR "/assets/lang"));
    }
    void TearDown() override {
        Ue_menu_controller::menus.clear();
        // A test may have installed a function that refers to its own local variables, which are
        // gone by now. Clearing it here also covers a test that returned early from a failed
        // ASSERT.
        UiKeys::source = nullptr;
        KitGlFixture::TearDown();
    }
    // On failure page stays null and no frame runs, so callers must assert ok() before they use
    // any other helper. On success a few frames let the page finish its start-up, which includes
    // hiding the menus.
    PanelLoadResult open() {
        PanelLoadResult result = KitGallery2::open(MORVANE_SOURCE_DIR "/assets/panels", components, methods);
        if (result.ok()) {
            page = result.root;
            for (int i = 0; i < 4; ++i) frame();
        }
        return result;
    }
    // Looks for the path in the scrolled content first and then directly under Page. A missing
    // node is recorded as a failure and the page itself is returned, so the reference is valid and
    // the test can run on.
    Node& at(const std::string& path) {
        Node* node = page->findChild(std::string(KitGallery2::contentPath) + "/" + path);
        if (!node) node = page->findChild("Page/" + path);
        if (!node) ADD_FAILURE() << "no node " << path;
        return node ? *node : *page;
    }
    std::string lastEvent() { return page->findChild(KitGallery2::lastEventPath)->getComponent<Ue_textview>()->value; }
    // Scrolls so that `path`'s top is `margin` below the top of the screen.
    void scrollToShow(const std::string& path, float margin = 40) {
        auto* scroll = page->findChild("Page/Scroll View")->getComponent<ScrollRect>();
        RectTransform* content = page->findChild(KitGallery2::contentPath)->getComponent<RectTransform>();
        const float top = at(path).getComponent<RectTransform>()->worldCorners()[1].y;
        const float want = UiScreen::height() - margin;
        // World y grows upwards, so moving the content up by want - top brings the section to its
        // place. On a screen 1280 high with margin 40, want is 1240; a section top at 900 with the
        // content at 0 gives y = 340.
        const float y = content->anchoredPosition().y + (want - top);
        const float range = content->size().y - page->findChild("Page/Scroll View/Viewport")->getComponent<RectTransform>()->size().y;
        // The normalized position is 1 at the top and 0 at the bottom. With a range of 1000, y =
        // 340 becomes 0.66. The clamp covers sections too near an end to reach the margin, and
        // content that fits the viewport stays at the top.
        scroll->setVerticalNormalizedPosition(range > 0 ? std::clamp(1.0f - y / range, 0.0f, 1.0f) : 1.0f);
        // Leftover scroll speed would carry the content on during the coming frames and make later
        // taps miss.
        scroll->setVelocity({0, 0});
        for (int i = 0; i < 2; ++i) frame();
    }
    static Vector2 centre(Node& n) { return centerOf(*n.getComponent<RectTransform>()); }
    // Counts the pixels inside the node's rectangle that differ from the page background. The
    // loops are clipped to the image, so a node partly off screen counts only by its visible part.
    int inkedIn(const Image& shot, Node& node) {
        const Color32 back(GlobalColors::current().Background);
        const auto c = node.getComponent<RectTransform>()->worldCorners();
        int n = 0;
        for (int y = std::max(0, int(c[0].y)); y < std::min(shot.height(), int(c[2].y)); ++y)
            for (int x = std::max(0, int(c[0].x)); x < std::min(shot.width(), int(c[2].x)); ++x) {
                const Color32 p = shot.getPixel(x, y);
                // The three channel differences are summed: 12 in each gives 36 and does not
                // count, 13 in each gives 39 and does. Small shading differences therefore do not
                // pass as content.
                n += std::abs(p.r - back.r) + std::abs(p.g - back.g) + std::abs(p.b - back.b) > 36 ? 1 : 0;
            }
        return n;
    }

    // SetUp adds the kit's own component types to the canvas ones. This has to happen before
    // open(), which receives this registry to build the page.
    ComponentRegistry components = ComponentRegistry::withCanvasComponents();
    MethodRegistry methods;
    Node* page = nullptr;
};

TEST_F(Gallery2, BuildsAndShowsEverySection) {
    const PanelLoadResult result = open();
    ASSERT_TRUE(result.ok()) << result.message();
    const Image top = render();
    save(top, "kit2_gallery_top");
    EXPECT_GT(inkedIn(top, at("Value fields")), 3000);
    EXPECT_EQ(at("Value fields/Locked").getComponent<Ue_edittext>()->text_value->text(), "Cancel");
    EXPECT_FALSE(at("Menu A").activeSelf()) << "the menus are hidden after start-up";

    for (const char* section : {"Curve", "Vector", "Highlights"}) {
        scrollToShow(section);
        const Image shot = render();
        save(shot, std::string("kit2_gallery_") + section);
        EXPECT_GT(inkedIn(shot, at(section)), 3000) << section << " looks empty";
    }
    EXPECT_EQ(at("Highlights/Picked/Name").getComponent<UiText>()->text(), "None");
}

TEST_F(Gallery2, TabsSwitchPagesAndHeaderMenusOpenOneAtATime) {
    const PanelLoadResult result = open();
    ASSERT_TRUE(result.ok()) << result.message();
    scrollToShow("Menus");
    auto* tabs = at("Menus/Tabs").getComponent<Ue_menu_tabs>();
    ASSERT_EQ(tabs->number_of_tabs, 4);
    EXPECT_FALSE(tabs->tabButton(3)->getComponent<Button>()->interactable()) << "the locked page's tab";
    // The top bar depends on the current tab, so going to tab 1 and back to tab 0 checks both
    // showing and hiding.
    tap(centre(*tabs->tabButton(1)));
    EXPECT_EQ(tabs->current_tab, 1);
    EXPECT_TRUE(at("Menus/Tabs/TopBar").activeSelf());
    tap(centre(*tabs->tabButton(0)));
    EXPECT_FALSE(at("Menus/Tabs/TopBar").activeSelf());

    frame(0.3);  // long after the start-up hid the menus
    tap(centre(at("Menus/Header menus/Open A")));
    // Eight default frames last about 0.13 seconds, so the picture saved below shows the menu
    // after it has grown.
    for (int i = 0; i < 8; ++i) frame();  // the scale-in
    EXPECT_TRUE(at("Menu A").activeSelf());
    save(render(), "kit2_gallery_menu_tabs");
    frame(0.3);
    tap(centre(at("Menus/Header menus/Open B")));
    EXPECT_TRUE(at("Menu B").activeSelf());
    EXPECT_FALSE(at("Menu A").activeSelf()) << "opening B hides A";
}

TEST_F(Gallery2, PopupClosesOnAnOutsideTapAndFloatingPanelsDrag) {
    const PanelLoadResult result = open();
    ASSERT_TRUE(result.ok()) << result.message();
    scrollToShow("Menus");
    tap(centre(at("Menus/Popups/Open popup")));
    for (int i = 0; i < 4; ++i) frame();
    Node& popup = at("Popup");
    ASSERT_TRUE(popup.activeSelf());
    const Image shot = render();
    save(shot, "kit2_gallery_popup");
    EXPECT_GT(inkedIn(shot, popup), 20000);
    // Time passes between the taps so that each one is judged well after the popup last changed.
    // The inside tap comes first because the popup has to be still open for the outside tap to
    // prove anything.
    frame(0.3);
    tap(centre(popup));
    EXPECT_TRUE(popup.activeSelf()) << "an inside tap keeps it";
    frame(0.3);
    tap({40, 40});
    EXPECT_FALSE(popup.activeSelf()) << "an outside tap closes it";

    frame(0.3);
    tap(centre(at("Menus/Popups/Open panel")));
    Node& floating = at("Floating");
    ASSERT_TRUE(floating.activeSelf());
    frame();
    const Vector2 grab = centre(*floating.findChild("Header"));
    press(grab);
    pointer(PointerPhase::Moved, grab + Vector2(20, 0));
    // The target lies at least 2000 pixels to the right on a far narrower screen, so only clamping
    // can keep the header in view. The half pixel allowed below is for rounding.
    pointer(PointerPhase::Moved, grab + Vector2(2000, 300));
    release(grab + Vector2(2000, 300));
    const auto corners = floating.findChild("Header")->getComponent<RectTransform>()->worldCorners();
    EXPECT_LE(corners[2].x, UiScreen::width() + 0.5f) << "clamped to the screen";
    save(render(), "kit2_gallery_floating");
}

TEST_F(Gallery2, AValueFieldInAPopupAsksThroughTheEntryAndEscapeClosesOnlyTheEntry) {
    // Bridge, messages and plugins are static, so the test starts them from a clean state and puts
    // them back at its end.
    NativeNative::resetState();
    PluginMessages::clear();
    DevicePlugins::installDesktop();
    PanelLoader loader(components, methods, MORVANE_SOURCE_DIR "/assets/panels");
    std::shared_ptr<DesktopInputDialog> entry = DesktopInputDialog::create(loader);
    ASSERT_TRUE(entry);
    DesktopPrompts::set(entry);
    Node::create("NativeNative").addComponent<NativeNative>();
    bool escape = false;
    // Reports Escape as pressed only while the local flag is set. Each press below raises the flag
    // for a single frame, so one press cannot act on the entry and then on the popup a frame
    // later.
    UiKeys::source = [&](UiKeys::Key key) { return escape && key == UiKeys::Key::Escape; };
    const PanelLoadResult result = open();
    ASSERT_TRUE(result.ok()) << result.message();
    scrollToShow("Menus");
    tap(centre(at("Menus/Popups/Open popup")));
    for (int i = 0; i < 4; ++i) frame();
    Node& popup = at("Popup");
    ASSERT_TRUE(popup.activeSelf());
    frame(0.3);
    tap(centre(*popup.findChild("Note")));
    ASSERT_TRUE(DesktopInputDialog::isOn());
    for (int i = 0; i < 2; ++i) frame();
    save(render(), "kit2_gallery_input_entry");
    InputDialogView* view = DesktopInputDialog::openView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->okButton->node().getComponentInChildren<UiText>()->text(), "OK");
    EXPECT_EQ(view->titleText->text(), "Note");

    frame(0.3);
    escape = true;
    frame();
    escape = false;
    // The entry and the popup are both open when the first Escape arrives, and only the entry may
    // react to it. A second press, 0.3 seconds later, must then reach the popup.
    EXPECT_FALSE(DesktopInputDialog::openView());
    EXPECT_TRUE(popup.activeSelf()) << "the Escape that dismissed the entry leaves the popup open";
    frame(0.3);
    escape = true;
    frame();
    escape = false;
    EXPECT_FALSE(popup.activeSelf()) << "the next Escape closes the popup";
    // The prompt registry shares ownership of the entry, so it is cleared for the entry to go away
    // with this test.
    DesktopPrompts::set(nullptr);
    DevicePlugins::reset();
    PluginMessages::clear();
    NativeNative::resetState();
}

TEST_F(Gallery2, CurveEditorStartsOnTheFirstBuiltInCurve) {
    const PanelLoadResult result = open();
    ASSERT_TRUE(result.ok()) << result.message();
    scrollToShow("Curve");
    auto* front = at("Curve/Falloff").getComponent<Ue_bezier>();
    auto* list = at("Curve/Falloff").getComponent<Ue_bezier_saveload>();
    ASSERT_EQ(list->items.size(), 2u);
    EXPECT_NEAR(front->Evaluate(0.0f), 0.0f, 1e-3f) << "the first built-in curve rises from 0";
    EXPECT_NEAR(front->Evaluate(0.65f), 0.85f, 1e-3f);
    EXPECT_NEAR(front->Evaluate(1.0f), 1.0f, 1e-3f);
    EXPECT_EQ(at("Curve/Falloff/Caption").getComponent<UiText>()->text(), "Brush falloff");

    // A press in the editor adds a knot; a drag moves it.
    Node& editorNode = at("Curve/Falloff/Area/Editor");
    auto* editor = editorNode.getComponent<Ue_bezier_container>();
    const auto c = editorNode.getComponent<RectTransform>()->worldCorners();
    // A point 70 percent across and 60 percent up the editor; corner 0 is the lower left and
    // corner 2 the upper right.
    const Vector2 inside{c[0].x + (c[2].x - c[0].x) * 0.7f, c[0].y + (c[2].y - c[0].y) * 0.6f};
    press(inside);
    pointer(PointerPhase::Moved, inside + Vector2(0, 20));
    release(inside + Vector2(0, 20));
    // Four knots are the three from before plus the one added by the press. A drag that added
    // knots instead of moving one would give more.
    EXPECT_EQ(editor->normalised_knots().size(), 4u);
    for (int i = 0; i < 2; ++i) frame();
    save(render(), "kit2_gallery_curve_editor");
    tap(centre(at("Curve/Falloff/Edit/Save")));
    // Saving appends to the two built-in curves. The check below only asks that something was
    // stored under the list's key, not in which format.
    EXPECT_EQ(list->items.size(), 3u);
    EXPECT_FALSE(prefs->getString("bezier_curves_kit2_falloff").empty());
}

}  // namespace
}  // namespace morvane::test
