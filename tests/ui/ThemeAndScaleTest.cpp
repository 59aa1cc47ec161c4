/*
 * Checks how the interface scales to the screen and how its theme colours are worked out. The
 * scaling tests set a screen size, hang scalers on the fixture's canvas and run a frame so that
 * the components take it up, then read static helpers or rectangles. The theme tests call the
 * colour code directly or let a slider feed it. Screen size, current theme and canvas scale are
 * read through statics, so a test sets what it needs before it reads.
 */
#include "KitFixture.h"

#include "platform/gfx/Material.h"
#include "ui/GlobalColors.h"
#include "ui/MySlider_.h"
#include "ui/SetImage.h"
#include "ui/UI_safearea.h"
#include "ui/eventIni.h"


namespace morvane::test {
namespace {

using ThemeAndScale = KitFixture;

// Width and height are scaled apart: 1080 / 720 = 1.5 and 2340 / 1280 = 1.828125. The brush scale
// does not use the reference resolution; its value is the screen's own ratio, 2340 / 1080 =
// 2.1666667.
TEST_F(ThemeAndScale, ScaleHelpersOnAPhoneScreen) {
    UiScreen::setSize(1080.0f, 2340.0f);
    auto& scaler = canvasNode().addComponent<CanvasScaler>();
    scaler.setReferenceResolution({720, 1280});
    canvasNode().addComponent<uiCanvas>();
    frame();
    ASSERT_EQ(uiCanvas::cs(), &scaler);
    EXPECT_FLOAT_EQ(uiCanvas::getScale().x, 1.5f);
    EXPECT_FLOAT_EQ(uiCanvas::getScale().y, 1.828125f);
    EXPECT_FLOAT_EQ(uiCanvas::getScaleBrush(), 2.1666667f);
    EXPECT_EQ(uiCanvas::GetMainGameViewSize(), Vector2(1080, 2340));
}

TEST_F(ThemeAndScale, UiScaleSetsEveryReferenceResolution) {
    auto& main = canvasNode().addComponent<CanvasScaler>();
    // This second canvas is created without a parent, so a scale change has to find scalers
    // outside the main canvas as well.
    Node& second = Node::create("Popup canvas");
    second.addComponent<RectTransform>();
    second.addComponent<Canvas>();
    auto& other = second.addComponent<CanvasScaler>();
    // The width stays 720 and the height follows 1280 * (2 - s): 1.5 gives 640 and 0.5 gives 1920.
    // A larger scale therefore means a smaller reference, which makes the widgets bigger.
    const struct { float s, height; } table[] = {{1.0f, 1280}, {1.5f, 640}, {0.5f, 1920}};
    for (const auto& row : table) {
        uiCanvas::applyUiScale(row.s);
        EXPECT_EQ(main.referenceResolution(), Vector2(720, row.height));
        EXPECT_EQ(other.referenceResolution(), Vector2(720, row.height));
    }
}

TEST_F(ThemeAndScale, DragThresholdFollowsTheCanvasScale) {
    // Ten pixels times the scale, with the fraction cut off: 23.7 gives 23 and 5.5 gives 5. The
    // 2.3 case guards the arithmetic, because 2.3f lies just below 2.3 and an exact product cut
    // off would give 22.
    EXPECT_EQ(eventIni::dragThresholdFor(2.37f), 23);
    EXPECT_EQ(eventIni::dragThresholdFor(1.0f), 10);
    EXPECT_EQ(eventIni::dragThresholdFor(2.3f), 23);
    EXPECT_EQ(eventIni::dragThresholdFor(0.55f), 5);

    // 1706.4 x 3033.6 pixels on the 720 x 1280 reference, matched by height: factor 2.37.
    UiScreen::setSize(1706.4f, 3033.6f);
    canvasNode().addComponent<CanvasScaler>();
    canvasNode().addComponent<uiCanvas>();
    events->node().addComponent<eventIni>();
    frame();
    EXPECT_EQ(events->pixelDragThreshold(), 23);
}

TEST_F(ThemeAndScale, SafeAreaMovesOnlyTheTopEdge) {
    RectTransform& panel = box(canvasNode(), "Panel");
    // With the anchors stretched over the parent, the offsets are the insets from its edges, so a
    // negative offsetMax.y lowers the top edge.
    panel.setAnchors({0, 0}, {1, 1});
    panel.node().addComponent<UI_safearea>();
    UiScreen::setSize(1080, 2340);
    UiScreen::setSafeArea({0, 0, 1080, 2340});
    frame();
    EXPECT_EQ(panel.offsetMin(), Vector2(0, 0));
    EXPECT_EQ(panel.offsetMax(), Vector2(0, 0)) << "no notch, no offset";

    // The safe area now ends 130 pixels below the top. Divided by 2340 / 1080 this is an inset of
    // 60 units, and the bottom edge must stay where it was.
    UiScreen::setSafeArea({0, 0, 1080, 2210});
    panel.node().getComponent<UI_safearea>()->fit();
    EXPECT_NEAR(panel.offsetMax().y, -130.0f / (2340.0f / 1080.0f), 1e-3f);
    EXPECT_EQ(panel.offsetMin(), Vector2(0, 0));
}

TEST_F(ThemeAndScale, MenuOpacityAppliesAtOnce) {
    auto& colors = Node::create("Theme").addComponent<GlobalColors>();
    colors.mat_menu_primary = std::make_shared<Material>(nullptr);
    colors.mat_menu_secondary = std::make_shared<Material>(nullptr);
    colors.setMenuOpcaity(0.3f);
    EXPECT_EQ(colors.mat_menu_primary->getColor("_Color", Color::clear).a, 0.3f);
    EXPECT_EQ(colors.mat_menu_secondary->getColor("_Color", Color::clear).a, 0.3f);
    // Compares addresses: current() has to hand out this very object, not a copy of its colours.
    EXPECT_EQ(&GlobalColors::current(), static_cast<const ThemeColors*>(&colors));
}

TEST_F(ThemeAndScale, MenuOpacityStartsFromItsSlider) {
    auto& slider = box(canvasNode(), "Opacity").node().addComponent<MySlider_>();
    // The test's store is empty, so no saved opacity exists under this Id and the 0.6 set here is
    // what the theme finds at its start.
    slider.Id = "menu_opacity";
    slider.value = 0.6f;
    auto& colors = Node::create("Theme").addComponent<GlobalColors>();
    colors.mat_menu_primary = std::make_shared<Material>(nullptr);
    colors.slider_menu_opacity = Handle<MySlider_>(&slider);
    frame();
    EXPECT_FLOAT_EQ(colors.color_menu_primary.a, 0.6f);
    EXPECT_FLOAT_EQ(colors.mat_menu_primary->getColor("_Color", Color::clear).a, 0.6f);
}

// One step is 0.05 per channel and leaves alpha alone. The dark menu colour goes from 0.2 to 0.25;
// the accent goes one step down, one up and two up, the last giving 0.6, 0.3, 0.9.
TEST_F(ThemeAndScale, DerivedShadesStepTowardsContrast) {
    ThemeColors dark;
    dark.derive({0.2f, 0.2f, 0.2f, 1}, {0.5f, 0.2f, 0.8f, 1});
    EXPECT_TRUE(Color::ApproxEqual(dark.color_menu_secondary, {0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(dark.PrimaryTextColor, Color::white);
    EXPECT_TRUE(Color::ApproxEqual(dark.Secondary_dark, {0.45f, 0.15f, 0.75f, 1}));
    EXPECT_TRUE(Color::ApproxEqual(dark.Secondary_light, {0.55f, 0.25f, 0.85f, 1}));
    EXPECT_TRUE(Color::ApproxEqual(dark.Secondary_light_bright, {0.6f, 0.3f, 0.9f, 1}));

    ThemeColors light;
    // Two steps up from 0.45 give 0.55, and that shade gets black text although the background
    // itself is below one half.
    light.derive({0.45f, 0.45f, 0.45f, 1}, {1, 1, 1, 1});
    EXPECT_TRUE(Color::ApproxEqual(light.color_menu_secondary_light, {0.55f, 0.55f, 0.55f, 1}));
    EXPECT_EQ(light.PrimaryTextColor, Color::black) << "text is decided on the lighter menu shade";

    // The initial member values and the result of derive() must agree, so a change to the step or
    // to a default colour has to be made in both.
    ThemeColors defaults, rederived;
    rederived.derive(ThemeColors::defaultBackground, ThemeColors::defaultPrimary);
    EXPECT_TRUE(Color::ApproxEqual(defaults.Secondary_light, rederived.Secondary_light));
    EXPECT_TRUE(Color::ApproxEqual(defaults.color_menu_secondary_light, rederived.color_menu_secondary_light));
}

TEST_F(ThemeAndScale, SetImageDims) {
    auto& image = *box(canvasNode(), "Undo").node().getComponent<UiImage>();
    // The second flag matters just when the first is off: it then lowers alpha from 0.4 to 0.2.
    const struct { bool on, totaly; float alpha; } table[] = {
        {true, false, 1.0f}, {true, true, 1.0f}, {false, false, 0.4f}, {false, true, 0.2f}};
    for (const auto& row : table) {
        SetImage::State(image, row.on, row.totaly);
        EXPECT_EQ(image.color(), Color(1, 1, 1, row.alpha));
    }
}

}  // namespace
}  // namespace morvane::test
