/*
 * Checks how anchors, pivot, anchored position and size turn into world corners, which are pixels
 * on the overlay canvas used here. A table of cases covers the placement rule; the other tests
 * cover rotation, screen points, canvas scaling, direct moves, reparenting and frames without
 * changes. Corners are numbered from the lower left: 0 lower-left, 1 upper-left, 2 upper-right, 3
 * lower-right. Tests that change the tree by hand read the result directly, while the last one
 * goes through CanvasSystem::update().
 */
#include "CanvasTestSupport.h"

#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/RectTransformUtility.h"
#include "platform/scene/Transform.h"

namespace morvane::test {
namespace {

// One placement and its result. The size is the anchor span times the parent's size plus
// sizeDelta. The pivot sits at the pivot's fraction of the anchor span, moved by anchoredPosition.
struct CornerCase {
    // Added to the failure messages, because the generated test names carry just an index.
    const char* name;
    // Anchors are fractions of the parent's rectangle, the pivot a fraction of the child's own;
    // the last two are in units.
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // world corners in pixels: min corner and size
};

// Parent: a 400 x 200 rectangle whose lower-left corner is at pixel (100, 300).
const CornerCase kCornerCases[] = {
    {"centre point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 375, 100, 50}},
    {"lower-left anchor and pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {110, 320, 100, 50}},
    {"upper-right anchor and pivot", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {390, 430, 100, 50}},
    {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 320, 380, 160}},
    {"stretch, pivot at a corner", {0, 0}, {1, 1}, {0, 1}, {5, -5}, {-20, -40}, {105, 335, 380, 160}},
    {"horizontal stretch along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {100, 470, 400, 30}},
    {"vertical half on the right", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {300, 300, 200, 200}},
    {"centre pivot off the anchor", {0.25f, 0.5f}, {0.25f, 0.5f}, {0.5f, 0.5f}, {20, -10}, {40, 40}, {200, 370, 40, 40}},
};

// Runs the shared canvas fixture once for each entry of the table.
class RectTransformCorners : public CanvasTest, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(RectTransformCorners, WorldCornersInPixels) {
    const CornerCase& c = GetParam();
    RectTransform& parent = uiNode(canvasNode(), "Parent", {400, 200});
    // Anchors and pivot at zero make the anchored position the parent's lower-left corner in
    // pixels, which the expected values rely on.
    parent.setAnchors({0, 0}, {0, 0});
    parent.setPivot({0, 0});
    parent.setAnchoredPosition({100, 300});

    RectTransform& rt = uiNode(parent.node(), "Child");
    rt.setAnchors(c.anchorMin, c.anchorMax);
    rt.setPivot(c.pivot);
    rt.setSizeDelta(c.sizeDelta);
    rt.setAnchoredPosition(c.anchoredPosition);

    // Example, stretch with the pivot at (0, 1): the size is 400 - 20 by 200 - 40 = 380 x 160. The
    // pivot point is the parent's upper-left corner (100, 500) plus (5, -5), so (105, 495), and
    // the lower edge is at 495 - 160 = 335.
    const auto corners = rt.worldCorners();
    EXPECT_NEAR(corners[0].x, c.expected.xMin(), 1e-3f) << c.name;
    EXPECT_NEAR(corners[0].y, c.expected.yMin(), 1e-3f) << c.name;
    EXPECT_NEAR(corners[2].x, c.expected.xMax(), 1e-3f) << c.name;
    EXPECT_NEAR(corners[2].y, c.expected.yMax(), 1e-3f) << c.name;
    EXPECT_NEAR(corners[1].x, c.expected.xMin(), 1e-3f) << c.name;
    EXPECT_NEAR(corners[1].y, c.expected.yMax(), 1e-3f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, RectTransformCorners, ::testing::ValuesIn(kCornerCases));

TEST_F(CanvasTest, RotationAndScaleTurnAboutThePivot) {
    RectTransform& rt = uiNode(canvasNode(), "Turned", {100, 40});
    rt.setAnchors({0, 0}, {0, 0});
    rt.setPivot({0, 0});
    rt.setAnchoredPosition({200, 300});
    rt.setRotation(90);
    rt.setScale({2, 1});
    // Scale works along the rectangle's own axes before the turn. The width becomes 100 * 2 = 200
    // and points up, to 300 + 200 = 500; the height of 40 points left, to 200 - 40 = 160.
    const auto corners = rt.worldCorners();
    // Turned a quarter counter-clockwise about its lower-left corner, twice as long.
    EXPECT_TRUE(Vector3::ApproxEqual(corners[0], {200, 300, 0}, 1e-3f));
    EXPECT_TRUE(Vector3::ApproxEqual(corners[3], {200, 500, 0}, 1e-3f));
    EXPECT_TRUE(Vector3::ApproxEqual(corners[1], {160, 300, 0}, 1e-3f));
    EXPECT_NEAR(rt.rotation(), 90, 1e-3f);
}

TEST_F(CanvasTest, ScreenPointsToLocalPoints) {
    RectTransform& rt = uiNode(canvasNode(), "Box", {100, 50});
    rt.setAnchors({0, 0}, {0, 0});
    rt.setAnchoredPosition({200, 300});
    const auto local = RectTransformUtility::screenPointToLocalPointInRectangle(rt, {210, 290});
    ASSERT_TRUE(local);
    // Local points are measured from the pivot, here the centre at (200, 300).
    EXPECT_TRUE(Vector2::ApproxEqual(*local, {10, -10}, 1e-3f));
    // The box covers x 150 to 250 and y 275 to 325, so the two points lie one pixel inside the
    // corner and one pixel outside the right edge.
    EXPECT_TRUE(RectTransformUtility::rectangleContainsScreenPoint(rt, {249, 324}));
    EXPECT_FALSE(RectTransformUtility::rectangleContainsScreenPoint(rt, {251, 300}));
}

TEST_F(CanvasTest, ScaledCanvasMapsUnitsToPixels) {
    UiScreen::setSize(1080.0f, 2340.0f);
    auto& scaler = canvasNode().addComponent<CanvasScaler>();
    scaler.setReferenceResolution({720, 1280});
    // A match of 1 follows the height alone: 2340 / 1280 = 1.828125.
    scaler.setMatchWidthOrHeight(1.0f);
    scaler.apply();
    // The canvas is fitted after the scaler has run, so that its size in units follows from the
    // new factor.
    canvas->fitToScreen();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.828125f);

    // A 100 x 100 square anchored at the top-right corner, 10 units in.
    RectTransform& rt = uiNode(canvasNode(), "Corner");
    rt.setAnchors({1, 1}, {1, 1});
    rt.setPivot({1, 1});
    rt.setAnchoredPosition({-10, -10});
    const auto corners = rt.worldCorners();
    EXPECT_NEAR(corners[2].x, 1080.0f - 10 * 1.828125f, 1e-2f);
    EXPECT_NEAR(corners[2].y, 2340.0f - 10 * 1.828125f, 1e-2f);
    // The left edge is the margin of 10 plus the width of 100 away from the screen's right edge,
    // in units.
    EXPECT_NEAR(corners[0].x, 1080.0f - 110 * 1.828125f, 1e-2f);
}

TEST_F(CanvasTest, ScaleHelpersOnATallPhoneScreen) {
    auto& scaler = canvasNode().addComponent<CanvasScaler>();
    scaler.setReferenceResolution({720, 1280});
    const Vector2 screen{1080, 2340};
    // The helpers get the screen size as an argument, so neither apply() nor a change of UiScreen
    // is needed. Width gives 1080 / 720 = 1.5 and height 2340 / 1280 = 1.828125.
    const Vector2 scale = scaler.screenScale(screen);
    EXPECT_FLOAT_EQ(scale.x, 1.5f);
    EXPECT_FLOAT_EQ(scale.y, 1.828125f);
    // The aspect is height over width: 2340 / 1080.
    EXPECT_FLOAT_EQ(scaler.screenAspect(screen), 2.1666667f);
    EXPECT_FLOAT_EQ(scaler.scaleFactorFor(screen), 1.828125f);

    scaler.setMatchWidthOrHeight(0.0f);
    EXPECT_FLOAT_EQ(scaler.scaleFactorFor(screen), 1.5f);
    // UI scale 1.5 shrinks the reference height to 640, so everything grows.
    scaler.setMatchWidthOrHeight(1.0f);
    // (2 - 1.5) * 1280 = 640, so the factor rises from 1.828125 to 3.65625.
    scaler.setReferenceResolution({720, (2 - 1.5f) * 1280});
    EXPECT_FLOAT_EQ(scaler.scaleFactorFor(screen), 2340.0f / 640.0f);
}

TEST_F(CanvasTest, DirectMovesAreReadBackAsAnchoredPosition) {
    RectTransform& rt = uiNode(canvasNode(), "Panel", {200, 100});
    rt.setAnchors({0, 0}, {0, 0});
    rt.setAnchoredPosition({50, 60});
    // Moving through the Transform (world pixels on an overlay canvas) is followed.
    rt.transform().setPosition({300, 400, 0});
    // The anchor is the canvas's lower-left corner, so the anchored position equals the pivot's
    // place in pixels.
    EXPECT_TRUE(Vector2::ApproxEqual(rt.anchoredPosition(), {300, 400}, 1e-3f));
    // Growing the parent keeps the anchored position of a point-anchored child.
    RectTransform& child = uiNode(rt.node(), "Child", {10, 10});
    child.setAnchors({1, 1}, {1, 1});
    child.setAnchoredPosition({-5, -5});
    rt.setSizeDelta({400, 100});
    EXPECT_TRUE(Vector2::ApproxEqual(child.anchoredPosition(), {-5, -5}));
    // The panel's centre stays at x 300 and its right edge moves to 500. The child's centre is 5
    // left of that edge and its half width is 5, so its right edge is at 500 again.
    EXPECT_NEAR(child.worldCorners()[2].x, 300 + 400 / 2 - 5 + 5, 1e-3f);  // the centre pivot stays put
}

TEST_F(CanvasTest, ReparentingKeepsLocalValuesUnlessWorldPlacementIsKept) {
    RectTransform& a = uiNode(canvasNode(), "A", {200, 200});
    RectTransform& b = uiNode(canvasNode(), "B", {400, 400});
    a.setAnchors({0, 0}, {0, 0});
    a.setPivot({0, 0});
    a.setAnchoredPosition({0, 0});
    b.setAnchors({0, 0}, {0, 0});
    b.setPivot({0, 0});
    b.setAnchoredPosition({100, 100});
    RectTransform& item = uiNode(a.node(), "Item", {10, 10});
    item.setAnchoredPosition({20, 0});  // 20 right of A's centre

    item.node().setParent(&b.node(), false);
    // Brings the item's placement up to date with its new parent before it is read, as no canvas
    // update runs in this test.
    item.refreshFromRoot();
    EXPECT_TRUE(Vector2::ApproxEqual(item.anchoredPosition(), {20, 0}));
    // B starts at 100 and its centre is 200 further; the item keeps its offset of 20 and reaches 5
    // to the left of its own centre: 315.
    EXPECT_NEAR(item.worldCorners()[0].x, 100 + 200 + 20 - 5, 1e-3f);

    const float worldX = item.worldCorners()[0].x;
    // With true, the world place wins and the anchored position has to change instead.
    item.node().setParent(&a.node(), true);
    EXPECT_NEAR(item.worldCorners()[0].x, worldX, 1e-3f);
}

// The canvas places its tree every frame; a frame in which nothing changed writes no transform,
// so it does not walk the tree once per setting (every walk touches every node of the panels).
TEST_F(CanvasTest, AFrameWithoutChangesLeavesEveryTransformAlone) {
    RectTransform& panel = uiNode(canvasNode(), "Panel", {200, 100});
    RectTransform& row = uiNode(panel.node(), "Row", {50, 20});
    row.setAnchors({0, 1}, {1, 1});
    // The first update settles the new tree and may write transforms. The flags are cleared after
    // it, so what they show later comes from the second update alone.
    CanvasSystem::update();
    for (Transform* t : {&canvasNode().transform(), &panel.transform(), &row.transform()}) t->setHasChanged(false);
    CanvasSystem::update();
    EXPECT_FALSE(canvasNode().transform().hasChanged());
    EXPECT_FALSE(panel.transform().hasChanged());
    EXPECT_FALSE(row.transform().hasChanged());
    // A change still reaches the rows below it: the row stretches with the panel.
    panel.setSizeDelta({300, 100});
    CanvasSystem::update();
    // The row's anchors span the panel's full width and its sizeDelta adds 50, so it follows from
    // 250 to 350.
    EXPECT_NEAR(row.worldCorners()[2].x - row.worldCorners()[0].x, 300.0f + 50.0f, 1e-3f);
}

}  // namespace
}  // namespace morvane::test
