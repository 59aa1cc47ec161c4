// Keeping popups on the screen: the placement rule as a table, then a panel's rectangle moved
// and cut on a canvas that scales its layout units.

#include "KitFixture.h"

#include "ui/ScreenFit.h"
#include "ui/StayOnScreen.h"

namespace morvane::test {
namespace {

// Rectangles are x, y, width and height from the bottom left, with y pointing up.
TEST(ScreenFit, MovesInsideAndCutsWhatIsTooLarge) {
    struct Case {
        const char* name;
        Rect rect;
        Rect expected;
    };
    const Vector2 screen(1280, 800);
    // With a margin of 16, a 300 wide panel can start no further right than 1280 - 16 - 300 = 964,
    // and a 400 high one no higher than 800 - 16 - 400 = 384. The largest size that fits is 1248 x
    // 768.
    const Case cases[] = {
        {"inside stays", {100, 100, 300, 400}, {100, 100, 300, 400}},
        {"past the right edge", {1100, 300, 300, 200}, {964, 300, 300, 200}},
        {"past the left edge", {-50, 300, 300, 200}, {16, 300, 300, 200}},
        {"below the bottom", {400, -150, 300, 400}, {400, 16, 300, 400}},
        {"above the top", {400, 600, 300, 400}, {400, 384, 300, 400}},
        {"past a corner", {1200, -100, 300, 200}, {964, 16, 300, 200}},
        {"taller than the screen keeps its top", {400, -300, 300, 1000}, {400, 16, 300, 768}},
        {"taller and above the top", {400, 100, 300, 1000}, {400, 16, 300, 768}},
        {"wider than the screen keeps its left", {300, 100, 1500, 200}, {16, 100, 1248, 200}},
    };
    for (const Case& c : cases) {
        const Rect got = screenFit(c.rect, screen, 16);
        EXPECT_EQ(got, c.expected) << c.name << ": " << got.x << ", " << got.y << ", " << got.width << ", " << got.height;
    }
}

class ScreenFitPanel : public KitFixture {};

TEST_F(ScreenFitPanel, APanelPastTheEdgesMovesInAndATallOneIsShortened) {
    UiScreen::setSize(1280, 800);
    // At this scale the screen measures 2048 x 1280 units, and a margin of 16 units is 10 pixels.
    canvas->setScaleFactor(0.625f);  // 720 x 1280 units matched to an 800-pixel height
    canvas->fitToScreen();
    RectTransform& panel = box(canvasNode(), "Panel", {0, 0}, {600, 760});
    panel.setAnchors({0, 1}, {0, 1});
    panel.setPivot({0, 1});
    // Anchor and pivot are both top left, so the panel spans 1900 to 2500 units, past the right
    // edge at 2048.
    panel.setAnchoredPosition({1900, -100});
    EXPECT_TRUE(fitOnScreen(panel));
    EXPECT_NEAR(panel.worldCorners()[2].x, 1270, 0.5f) << "ten pixels (16 units) from the right";
    // The top is 800 units down and the height 760, so the bottom would lie at 1560 of 1280.
    panel.setAnchoredPosition({100, -800});
    EXPECT_TRUE(fitOnScreen(panel));
    EXPECT_NEAR(panel.worldCorners()[0].y, 10, 0.5f) << "and from the bottom";
    EXPECT_NEAR(panel.rect().height, 760, 0.01f) << "a panel that fits in height keeps it";
    // Taller than the screen, so moving is not enough: 1280 - 2 x 16 = 1248 units remain.
    panel.setSizeDelta({600, 1400});
    panel.setAnchoredPosition({100, -40});
    EXPECT_TRUE(fitOnScreen(panel));
    const auto c = panel.worldCorners();
    EXPECT_NEAR(c[2].y, 790, 0.5f);
    EXPECT_NEAR(c[0].y, 10, 0.5f);
    EXPECT_NEAR(panel.rect().height, 1248, 0.5f) << "cut to the screen less its margins, in layout units";
    // The result tells whether the panel was changed, so a second call on a fitted panel returns
    // false.
    EXPECT_FALSE(fitOnScreen(panel)) << "once it fits nothing changes";
}

TEST_F(ScreenFitPanel, APopupKeptOnScreenFollowsANarrowerWindow) {
    // Centred on x = 500 and 600 wide, the popup reaches 800; the margin puts its right edge at
    // 720 - 16 = 704.
    RectTransform& popup = box(canvasNode(), "Popup", {500, 900}, {600, 400});
    popup.node().addComponent<StayOnScreen>();
    frame();
    EXPECT_NEAR(popup.worldCorners()[2].x, 704, 0.5f) << "back inside the 720-pixel screen";
    // Now 560 - 2 x 16 = 528 pixels are left for a width of 600, so it has to be narrowed as well
    // as moved.
    UiScreen::setSize(560, 1280);
    canvas->fitToScreen();
    frame();
    const auto c = popup.worldCorners();
    EXPECT_NEAR(c[0].x, 16, 0.5f);
    EXPECT_NEAR(c[2].x, 544, 0.5f) << "narrowed to the screen";
    EXPECT_NEAR(c[2].y, 1100, 0.5f) << "its top stays";
}

}  // namespace
}  // namespace morvane::test
