/*
 * Builds small trees of rectangles under the fixture's canvas, runs the layout rebuild on them and
 * compares sizes and edges with sums worked out by hand. The first rebuild of a test is usually
 * forced on the group under test; later changes go through the dirty list, where pendingCount()
 * shows what is waiting and rebuildDirty() works it off. Positions are read with leftInParent and
 * topInParent, which measure from the parent's upper-left corner whatever the pivots are. Sizes
 * must be read after a rebuild, since setters alone do not lay anything out here.
 */
#include "CanvasTestSupport.h"

#include "platform/canvas/ContentSizeFitter.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/HorizontalLayoutGroup.h"
#include "platform/canvas/LayoutElement.h"
#include "platform/canvas/LayoutUtility.h"
#include "platform/canvas/UiText.h"
#include "platform/canvas/VerticalLayoutGroup.h"

#include <vector>

namespace morvane::test {
namespace {

// Left edge and width of a child inside its parent, in the parent's rect coordinates
// (0 = the parent's left edge).
float leftInParent(const RectTransform& child) {
    // The local position runs from pivot to pivot and both rects are relative to their own pivot.
    // With centre pivots, a 100 wide child at local x -100 in a 300 wide parent gives -100 - 50 +
    // 150 = 0. The child's own scale and rotation are not taken into account.
    const Rect parent = child.parentRect()->rect();
    return child.transform().localPosition().x + child.rect().xMin() - parent.xMin();
}

// Distance of a child's top edge below its parent's top edge.
float topInParent(const RectTransform& child) {
    const Rect parent = child.parentRect()->rect();
    // y grows upwards, so the child's top is subtracted from the parent's to give a distance that
    // grows downwards. For a 600 high parent and a 50 high child at local y 217, both with centre
    // pivots: 300 - (217 + 25) = 58.
    return parent.yMax() - (child.transform().localPosition().y + child.rect().yMax());
}

// Fixture for the layout groups; the trees hang under the canvas node that CanvasTest supplies.
class LayoutTest : public CanvasTest {
protected:
    RectTransform& group(const std::string& name, Vector2 size) {
        RectTransform& rt = uiNode(canvasNode(), name, size);
        return rt;
    }
    // Gives a rectangle the preferred size its parent group reads. Tests pass -1 for the axis they
    // do not want to prescribe, and use the returned reference to chain further setters or to
    // change the element later.
    static LayoutElement& element(RectTransform& rt, float preferredWidth, float preferredHeight) {
        auto& e = rt.node().addComponent<LayoutElement>();
        e.setPreferredWidth(preferredWidth);
        e.setPreferredHeight(preferredHeight);
        return e;
    }
};

TEST_F(LayoutTest, ForceExpandSplitsTheWidthEvenly) {
    RectTransform& row = group("Row", {300, 50});
    auto& layout = row.node().addComponent<HorizontalLayoutGroup>();
    layout.setChildForceExpandWidth(true);
    layout.setChildControlWidth(true);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(&uiNode(row.node(), "Cell" + std::to_string(i), {10, 10}));

    // Three cells share 300 units, so each is 100 wide with left edges at 0, 100 and 200; their
    // own 10 x 10 size must not survive.
    LayoutRebuilder::forceRebuildLayoutImmediate(row);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(cells[i]->size().x, 100.0f) << i;
        EXPECT_FLOAT_EQ(leftInParent(*cells[i]), 100.0f * i) << i;
        EXPECT_FLOAT_EQ(cells[i]->size().y, 50.0f) << i;  // force expand of the height fills it
    }
}

TEST_F(LayoutTest, MinPreferredAndFlexibleShareTheRow) {
    RectTransform& row = group("Row", {400, 40});
    auto& layout = row.node().addComponent<HorizontalLayoutGroup>();
    // With force expand off, the surplus goes to the children that declare a flexible width, and
    // the fixed one stays at its preferred 100.
    layout.setChildForceExpandWidth(false);
    layout.setSpacing(10);
    layout.setPadding({5, 15, 0, 0});
    RectTransform& fixed = uiNode(row.node(), "Fixed");
    element(fixed, 100, -1);
    RectTransform& flex1 = uiNode(row.node(), "Flex1");
    element(flex1, 50, -1).setFlexibleWidth(1);
    RectTransform& flex3 = uiNode(row.node(), "Flex3");
    element(flex3, 50, -1).setFlexibleWidth(3);

    LayoutRebuilder::forceRebuildLayoutImmediate(row);
    // 400 - 20 padding - 20 spacing - 200 preferred = 160 surplus, split 1 : 3.
    EXPECT_FLOAT_EQ(fixed.size().x, 100);
    // Each flexible child adds its share to its preferred width: 50 + 160 * 1/4 = 90 and 50 + 160
    // * 3/4 = 170.
    EXPECT_FLOAT_EQ(flex1.size().x, 90);
    EXPECT_FLOAT_EQ(flex3.size().x, 170);
    // The left padding of 5 starts the row, then width and spacing add up: 5 + 100 + 10 = 115 and
    // 115 + 90 + 10 = 215. The last child ends at 385, which leaves the right padding of 15.
    EXPECT_FLOAT_EQ(leftInParent(fixed), 5);
    EXPECT_FLOAT_EQ(leftInParent(flex1), 115);
    EXPECT_FLOAT_EQ(leftInParent(flex3), 215);
    // The group's own preferred width is built from padding, spacing and the children's preferred
    // widths; the 160 of surplus is not part of it.
    EXPECT_FLOAT_EQ(LayoutUtility::preferredWidth(row), 20 + 20 + 200);
}

TEST_F(LayoutTest, InactiveAndIgnoredChildrenLeaveNoGap) {
    RectTransform& column = group("Column", {200, 600});
    auto& layout = column.node().addComponent<VerticalLayoutGroup>();
    layout.setChildForceExpandHeight(false);
    layout.setSpacing(8);
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 4; ++i) {
        rows.push_back(&uiNode(column.node(), "Row" + std::to_string(i)));
        element(*rows.back(), -1, 50);
    }
    // Two different ways out of the layout: an inactive node, and an active node whose element
    // asks to be ignored. Both must take their spacing with them.
    rows[1]->node().setActive(false);
    rows[2]->node().getComponent<LayoutElement>()->setIgnoreLayout(true);

    LayoutRebuilder::forceRebuildLayoutImmediate(column);
    EXPECT_FLOAT_EQ(topInParent(*rows[0]), 0);
    // Row 3 follows row 0 directly: 50 + 8 = 58. If the skipped rows still counted for spacing, it
    // would sit at 74.
    EXPECT_FLOAT_EQ(topInParent(*rows[3]), 58);

    // Showing the row again dirties the column; the next rebuild opens its slot.
    rows[1]->node().setActive(true);
    EXPECT_EQ(LayoutRebuilder::pendingCount(), 1u);
    LayoutRebuilder::rebuildDirty();
    // Row 1 takes the slot at 58 and moves row 3 to 58 + 50 + 8 = 116. Row 2 is still ignored, so
    // it adds nothing.
    EXPECT_FLOAT_EQ(topInParent(*rows[1]), 58);
    EXPECT_FLOAT_EQ(topInParent(*rows[3]), 116);
}

// The outer column can place Second only when the height of First is known, and that height comes
// from Line inside it. The test checks that the chain settles without a second rebuild, at first
// and after a change.
TEST_F(LayoutTest, NestedGroupsSettleInOneRebuild) {
    RectTransform& column = group("Column", {300, 800});
    auto& layout = column.node().addComponent<VerticalLayoutGroup>();
    layout.setChildForceExpandHeight(false);
    RectTransform& first = uiNode(column.node(), "First");
    first.node().addComponent<VerticalLayoutGroup>().setChildForceExpandHeight(false);
    RectTransform& line = uiNode(first.node(), "Line");
    LayoutElement& lineElement = element(line, -1, 30);
    RectTransform& second = uiNode(column.node(), "Second");
    element(second, -1, 40);

    LayoutRebuilder::forceRebuildLayoutImmediate(column);
    EXPECT_FLOAT_EQ(first.size().y, 30);
    EXPECT_FLOAT_EQ(topInParent(second), 30);

    // The inner line grows: the mark reaches the column, and one rebuild settles both.
    lineElement.setPreferredHeight(60);
    // A single pending entry means that the inner and the outer group are not queued separately
    // for the same change.
    EXPECT_EQ(LayoutRebuilder::pendingCount(), 1u);
    LayoutRebuilder::rebuildDirty();
    EXPECT_FLOAT_EQ(first.size().y, 60);
    EXPECT_FLOAT_EQ(topInParent(second), 60);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsAPanelWithItsRows) {
    RectTransform& panel = group("Panel", {300, 10});
    // With the pivot on the top edge, a change of height moves the bottom edge alone.
    panel.setPivot({0.5f, 1.0f});
    auto& layout = panel.node().addComponent<VerticalLayoutGroup>();
    layout.setPadding({16, 16, 16, 16});
    layout.setSpacing(8);
    auto& fitter = panel.node().addComponent<ContentSizeFitter>();
    fitter.setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) element(uiNode(panel.node(), "Row" + std::to_string(i)), 100, 64);
    // Taken before the rebuild, while the panel is still 10 high, to compare with the top edge
    // afterwards. Corner 1 is the upper-left one.
    const float top = panel.worldCorners()[1].y;

    LayoutRebuilder::forceRebuildLayoutImmediate(panel);
    // Padding, three rows and the two gaps between them: 16 + 192 + 16 + 16 = 240.
    EXPECT_FLOAT_EQ(panel.size().y, 16 + 3 * 64 + 2 * 8 + 16);
    EXPECT_FLOAT_EQ(panel.size().x, 300);  // horizontal fit unconstrained
    EXPECT_FLOAT_EQ(panel.worldCorners()[1].y, top);  // grows down from the top pivot

    // Changing the fit must mark the panel dirty by itself, as no rebuild is forced here. The
    // rows' preferred width of 100 does not count for MinSize, so the paddings remain: 16 + 16 =
    // 32.
    fitter.setHorizontalFit(ContentSizeFitter::FitMode::MinSize);
    LayoutRebuilder::rebuildDirty();
    EXPECT_FLOAT_EQ(panel.size().x, 32);  // rows have no min width
}

TEST_F(LayoutTest, ALabelGainingASecondLinePushesTheNextRowDown) {
    RectTransform& column = group("Column", {300, 800});
    auto& layout = column.node().addComponent<VerticalLayoutGroup>();
    layout.setChildForceExpandHeight(false);
    layout.setSpacing(8);
    RectTransform& labelRect = uiNode(column.node(), "Label");
    // The label gets no LayoutElement: its preferred height comes from the text component itself,
    // so a new text has to dirty the column.
    auto& label = labelRect.node().addComponent<UiText>();
    label.setText("Brush size");
    RectTransform& next = uiNode(column.node(), "Next");
    element(next, -1, 64);
    LayoutRebuilder::forceRebuildLayoutImmediate(column);
    const float before = topInParent(next);
    EXPECT_NEAR(before, label.lineHeight() + 8, 0.01f);

    label.setText("Brush size\nand strength");
    EXPECT_EQ(LayoutRebuilder::pendingCount(), 1u);
    LayoutRebuilder::rebuildDirty();
    EXPECT_NEAR(topInParent(next) - before, label.lineHeight(), 0.01f);
    EXPECT_NEAR(labelRect.size().y, 2 * label.lineHeight(), 0.01f);

    // A long line wraps at the column's width the same way.
    label.setText("Brush size and strength and a few more words that do not fit one line");
    LayoutRebuilder::rebuildDirty();
    // The number of wrapped lines depends on the font, so the check asks just for clearly more
    // than one line.
    EXPECT_GT(labelRect.size().y, 1.5f * label.lineHeight());
}

// Calls the four steps of a rebuild separately. Widths are set before heights are calculated,
// because the height of wrapped text depends on its width. The group keeps its default settings,
// which split the row evenly and fill its height: 300 / 2 = 150 wide, 50 high.
TEST_F(LayoutTest, PassesRunOneByOne) {
    RectTransform& row = group("Row", {300, 50});
    row.node().addComponent<HorizontalLayoutGroup>();
    RectTransform& a = uiNode(row.node(), "A", {10, 10});
    RectTransform& b = uiNode(row.node(), "B", {10, 10});

    LayoutRebuilder::calculateLayoutInputHorizontal(row);
    LayoutRebuilder::setLayoutHorizontal(row);
    EXPECT_FLOAT_EQ(a.size().x, 150);
    EXPECT_FLOAT_EQ(leftInParent(b), 150);
    EXPECT_FLOAT_EQ(a.size().y, 10);  // the vertical pass has not run yet
    LayoutRebuilder::calculateLayoutInputVertical(row);
    LayoutRebuilder::setLayoutVertical(row);
    EXPECT_FLOAT_EQ(a.size().y, 50);
}

// One grid arrangement: count cells are created and the one with index child is measured.
struct GridCase {
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Corner corner;
    int child;
    Vector2 expectedTopLeft;  // from the grid's top-left corner, in units
};

// Joins the layout helpers with GoogleTest's parameter interface, which TEST_P needs for
// GetParam().
class GridLayout : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridLayout, PlacesCells) {
    const GridCase& c = GetParam();
    RectTransform& grid = group("Grid", {230, 400});
    auto& layout = grid.node().addComponent<GridLayoutGroup>();
    layout.setCellSize({50, 40});
    layout.setSpacing({10, 5});
    layout.setConstraint(c.constraint);
    // Set for every case, but the flexible one expects four columns and so does not use the 3.
    layout.setConstraintCount(3);
    layout.setStartCorner(c.corner);
    std::vector<RectTransform*> cells;
    // Cells start at 1 x 1, so a width of 50 can only come from the grid.
    for (int i = 0; i < c.count; ++i) cells.push_back(&uiNode(grid.node(), "C" + std::to_string(i), {1, 1}));
    LayoutRebuilder::forceRebuildLayoutImmediate(grid);
    const RectTransform& cell = *cells[c.child];
    EXPECT_FLOAT_EQ(cell.size().x, 50);
    EXPECT_FLOAT_EQ(leftInParent(cell), c.expectedTopLeft.x);
    EXPECT_FLOAT_EQ(topInParent(cell), c.expectedTopLeft.y);
}

// Cells repeat every 50 + 10 = 60 units across and 40 + 5 = 45 down. With three columns, child 4
// is row 1, column 1, at (60, 45). From the upper right, child 0 takes column 2, at 2 * 60 = 120.
// Three rows for 7 cells need three columns, and from the lower left child 0 is in row 2, at 2 *
// 45 = 90. The block of cells itself stays at the grid's upper-left corner.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridLayout,
    ::testing::Values(
        // Flexible: (230 + 10) / 60 = 4 columns; child 5 is row 1, column 1.
        GridCase{GridLayoutGroup::Constraint::Flexible, 7, GridLayoutGroup::Corner::UpperLeft, 5, {60, 45}},
        GridCase{GridLayoutGroup::Constraint::FixedColumnCount, 7, GridLayoutGroup::Corner::UpperLeft, 4, {60, 45}},
        GridCase{GridLayoutGroup::Constraint::FixedColumnCount, 7, GridLayoutGroup::Corner::UpperRight, 0, {120, 0}},
        GridCase{GridLayoutGroup::Constraint::FixedRowCount, 7, GridLayoutGroup::Corner::LowerLeft, 0, {0, 90}}));

}  // namespace
}  // namespace morvane::test
