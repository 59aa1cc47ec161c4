/*
 * Checks widgets that keep their rectangles within bounds on a 720 x 1280 screen: a panel dragged
 * by its header, a rectangle pushed back inside a margin, and an image viewer with zoom and pan.
 * Pointer events are sent in screen pixels and positions are compared after the widget has clamped
 * them. Clamping after a resize, button hiding and pinch zoom happen during frame, so those tests
 * run frames before they look.
 */
#include "KitFixture.h"

#include "platform/canvas/RawImage.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Texture.h"
#include "ui/DragHeader.h"
#include "ui/ImageViewer.h"
#include "ui/KeepOnScreen.h"
#include "ui/ViewThis.h"
#include "ui/events.h"

namespace morvane::test {
namespace {

class FloatingPanels : public KitFixture {
protected:
    // A 300 x 400 panel centred at (360, 900) with a 40-high header along its top and a
    // 360-high content area whose centre sits `contentDrop` below the panel's centre.
    DragHeader& makePanel(float contentDrop = 20) {
        RectTransform& panelRect = box(canvasNode(), "Panel", {360, 900}, {300, 400});
        panel = &panelRect.node();
        popup = &panel->addComponent<morvane::events>();
        // The header spans 360 to 400 of the panel's height and, with the default drop, the
        // content spans 0 to 360, so the two meet without overlapping.
        headerRect = &box(*panel, "Header", {150, 380}, {300, 40});
        content = &box(*panel, "Content", {150, 200 - contentDrop}, {300, 360}, false);
        auto& header = headerRect->node().addComponent<DragHeader>();
        // The header's fields are set before the first frame, after which the tests expect its
        // close and reset buttons to exist.
        header.Container = content;
        header.hasCloseButton = true;
        header.myImage = headerRect->node().getComponent<Graphic>();
        return header;
    }
    static Vector2 at(const Node& n) { return {n.transform().position().x, n.transform().position().y}; }
    Vector2 headerAt() const { return centerOf(*headerRect); }

    Node* panel = nullptr;
    morvane::events* popup = nullptr;
    RectTransform* headerRect = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(FloatingPanels, DraggingClampsToTheScreenAndSwitchesThePopupRulesOff) {
    DragHeader& header = makePanel();
    frame();
    ASSERT_TRUE(header.disClose && header.disReset);
    EXPECT_FALSE(header.disClose->activeSelf());
    const Vector2 grab = headerAt();
    press(grab);
    EXPECT_TRUE(header.hold);
    pointer(PointerPhase::Moved, grab + Vector2(-30, 0));
    // Far beyond the left and top edges, so both limits apply in one move.
    pointer(PointerPhase::Moved, grab + Vector2(-900, 5000));
    // The upper limit is 1280 less half the header (20) and the top margin (80), which is 1180.
    EXPECT_EQ(at(*panel), Vector2(150, 1280 - 20 - 80)) << "x to half the header, y below the top margin";
    EXPECT_FALSE(popup->enabled()) << "a dragged panel no longer closes on outside presses";
    EXPECT_TRUE(header.disClose->activeSelf()) << "buttons show while held away from the start";
    EXPECT_TRUE(header.disReset->activeSelf());
    EXPECT_EQ(header.disClose->transform().localScale().x, 1.0f) << "room on the right";
    release(grab + Vector2(-900, 5000));
    EXPECT_FALSE(header.hold);

    // Ten frames of 0.25 s make 2.5 s, still within the 3 s; the three after them reach 3.25 s.
    for (int i = 0; i < 10; ++i) frame(0.25);
    EXPECT_TRUE(header.disClose->activeSelf());
    for (int i = 0; i < 3; ++i) frame(0.25);
    EXPECT_FALSE(header.disClose->activeSelf()) << "hidden 3 s after the last press or drag";

    // Undoes both effects of the drag: the panel returns to its start and the popup closes on
    // outside presses again.
    header.reset();
    EXPECT_EQ(panel->getComponent<RectTransform>()->anchoredPosition(), Vector2(360, 900));
    EXPECT_TRUE(popup->enabled());
}

TEST_F(FloatingPanels, AtTheBottomTheContentShrinksKeepingItsTopEdge) {
    // The larger drop puts the content's centre 160 below the panel's, so that little of it
    // remains above the margin at the bottom of the screen.
    DragHeader& header = makePanel(160);
    frame();
    const float topBefore = content->worldCorners()[1].y;
    const float drop = at(*panel).y - at(content->node()).y;
    const Vector2 grab = headerAt();
    press(grab);
    pointer(PointerPhase::Moved, grab + Vector2(0, -20));
    pointer(PointerPhase::Moved, grab + Vector2(0, -2000));
    EXPECT_EQ(at(*panel).y, 20.0f + 70.0f) << "half the header above the bottom margin";
    const auto corners = content->worldCorners();
    EXPECT_NEAR(corners[0].y, 70.0f, 1e-3f) << "the bottom edge stops at the margin";
    // The top edge starts at 900 - 160 + 180 = 920 and the panel moves down by 810, which leaves
    // it at 110.
    EXPECT_NEAR(corners[1].y, topBefore + (at(*panel).y - 900.0f), 1e-3f) << "the top edge moved with the panel only";
    // Unshrunk, the bottom edge would be at 90 - 160 - 180 = -250, which is 320 below the margin
    // at 70. The height drops by that much, from 360 to 40, matching the edges at 110 and 70.
    EXPECT_NEAR(content->size().y, 360.0f - (70.0f - (90.0f - drop - 180.0f)), 1e-3f);
    EXPECT_LT(content->size().y, DragHeader::smallestContent);
    EXPECT_FALSE(header.disClose->activeSelf()) << "no buttons beside content this short";
    release(grab + Vector2(0, -2000));
}

TEST_F(FloatingPanels, AResizeClampsThePanelBackInside) {
    makePanel();
    frame();
    UiScreen::setSize(1280, 800);
    frame();
    // Only y changes, from 900 to 700, because x = 360 still fits the wider screen.
    EXPECT_EQ(at(*panel), Vector2(360, 800 - 20 - 80));
    // The limits now cross: half the header asks for x of at least 150, while the right edge
    // allows at most 200 - 150 = 50.
    UiScreen::setSize(200, 800);
    frame();
    EXPECT_EQ(at(*panel).x, 150.0f) << "the left edge wins when the header is wider than the screen";
}

TEST_F(FloatingPanels, KeepOnScreenPushesARectangleBackInsideItsMargin) {
    RectTransform& rect = box(canvasNode(), "Tip", {0, 0}, {200, 100});
    rect.setPivot({0, 1});  // its position is its top-left corner
    rect.node().addComponent<KeepOnScreen>();
    // The margin of 50 and the rectangle's size are canvas units, so the expected positions
    // multiply both by the canvas scale.
    const float g = uiCanvas::getScale().y;
    struct Case {
        Vector2 from, to;
    };
    // Since the position is the top left corner, the right limit subtracts margin plus width (50 +
    // 200) and the lower limit adds margin plus height (50 + 100). The last case is already inside
    // and must not move.
    const Case cases[] = {{{700, 1300}, {720 - 250 * g, 1280 - 50 * g}},
                          {{-30, 60}, {50 * g, 150 * g}},
                          {{300, 600}, {300, 600}}};
    for (const Case& c : cases) {
        rect.node().transform().setPosition({c.from.x, c.from.y, 0});
        frame();
        EXPECT_NEAR(rect.node().transform().position().x, c.to.x, 1e-3f);
        EXPECT_NEAR(rect.node().transform().position().y, c.to.y, 1e-3f);
    }
}

TEST_F(FloatingPanels, ImageViewerZoomsBetweenOnceAndTwiceAndPansOnlyWhereLarger) {
    RectTransform& viewerRect = box(canvasNode(), "Viewer", {360, 640}, {720, 1280}, false);
    RectTransform& displayRect = box(viewerRect.node(), "Display", {0, 0}, {10, 10}, false);
    // With both anchors at the centre, sizeDelta is the picture's full size and anchoredPosition
    // its offset from the middle, which the checks below rely on.
    displayRect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto& display = displayRect.node().addComponent<RawImage>();
    auto& viewer = viewerRect.node().addComponent<ImageViewer>();
    viewer.imageDisplay = &display;
    viewer.imageDisplayRect = &displayRect;
    float pinch = 0;
    // The hook is static and holds the local pinch by reference, so it is cleared at the end of
    // the test.
    ImageViewer::pinchDistanceDelta = [&] { return pinch; };
    frame();
    EXPECT_FALSE(viewerRect.node().activeSelf()) << "hidden until an image is shown";

    RectTransform& thumbRect = box(canvasNode(), "Thumb", {100, 100}, {100, 100}, false);
    auto& thumb = thumbRect.node().addComponent<RawImage>();
    thumb.setTexture(Texture::fromImage(Image(4, 4, Color32(10, 200, 30, 255))));
    thumbRect.node().addComponent<ViewThis>();
    tap({100, 100});
    ASSERT_TRUE(viewerRect.node().activeSelf());
    EXPECT_EQ(display.texture(), thumb.texture());
    EXPECT_EQ(displayRect.sizeDelta(), Vector2(720, 1280));

    press({360, 640});
    pointer(PointerPhase::Moved, {500, 700});
    EXPECT_EQ(displayRect.anchoredPosition(), Vector2(0, 0)) << "not larger than the screen: no panning";
    release({500, 700});

    // Much more than the zoom range needs, so the result is the limit itself and not a computed
    // step.
    pinch = 1000;
    frame(0.1);
    EXPECT_EQ(ImageViewer::zoom, 2.0f) << "at most twice the base size";
    EXPECT_EQ(displayRect.sizeDelta(), Vector2(1440, 2560));
    press({360, 640});
    // At twice the size the picture is 1440 wide and overhangs the 720 wide screen by 360 on each
    // side, so a drag of 500 stops at 360.
    pointer(PointerPhase::Moved, {360 + 500, 640});
    EXPECT_EQ(displayRect.anchoredPosition(), Vector2(360, 0)) << "panned to the edge of the picture";
    release({860, 640});
    pinch = -1000;
    // Zooming back out also has to remove the pan, because a picture of screen size has no
    // overhang left.
    frame(0.1);
    EXPECT_EQ(ImageViewer::zoom, 1.0f) << "never below the base size";
    EXPECT_EQ(displayRect.anchoredPosition(), Vector2(0, 0));
    viewer.close();
    EXPECT_FALSE(viewerRect.node().activeSelf());
    EXPECT_FALSE(display.texture());
    ImageViewer::pinchDistanceDelta = nullptr;
}

}  // namespace
}  // namespace morvane::test
