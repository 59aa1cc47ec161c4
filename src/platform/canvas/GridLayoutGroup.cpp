/*
 * Turns a child count, a cell size and a constraint into row and column counts, and those into
 * child rectangles. The horizontal pass reports widths and sizes the cells; the vertical pass then
 * derives the rows from the width now settled and places the children on both axes. Setters store
 * their value and call setDirty(), leaving the work to the next layout run.
 */
#include "platform/canvas/GridLayoutGroup.h"

#include "platform/base/Mathf.h"
#include "platform/canvas/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace morvane {

namespace {

// Rounds up: 7 children in columns of 3 need (7 + 2) / 3 = 3 rows. A non-positive `per` gives 0
// instead of dividing by zero.
int ceilDiv(int count, int per) { return per > 0 ? (count + per - 1) / per : 0; }

// Cells that fit `space` along one axis (at least 1; unbounded for a non-positive step).
int cellsThatFit(float space, float padding, float cell, float spacing) {
    if (cell + spacing <= 0.0f) return INT_MAX;
    // n cells have only n - 1 gaps, so one spacing is added to the space before dividing. With
    // space 320, no padding, cells of 100 and spacing 10, 330.001 / 110 gives 3; the 0.001 keeps
    // rounding error from losing a cell that fits exactly.
    return std::max(1, static_cast<int>(std::floor((space - padding + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::setCellSize(Vector2 size) {
    cellSize_ = size;
    setDirty();
}

void GridLayoutGroup::setSpacing(Vector2 spacing) {
    spacing_ = spacing;
    setDirty();
}

void GridLayoutGroup::setStartCorner(Corner corner) {
    startCorner_ = corner;
    setDirty();
}

void GridLayoutGroup::setStartAxis(StartAxis axis) {
    startAxis_ = axis;
    setDirty();
}

void GridLayoutGroup::setConstraint(Constraint constraint) {
    constraint_ = constraint;
    setDirty();
}

void GridLayoutGroup::setConstraintCount(int count) {
    constraintCount_ = std::max(1, count);
    setDirty();
}

void GridLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 1;
    // A flexible grid prefers a shape close to a square: 7 children ask for ceil(2.65) = 3
    // columns, while the minimum stays at 1.
    int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = ceilDiv(count, constraintCount_);
    }
    const float step = cellSize_.x + spacing_.x;
    // The step counts one gap per column, so the last one is taken off again. A flexible size of
    // -1 means no opinion.
    setLayoutInputForAxis(padding().horizontal() + step * minColumns - spacing_.x,
                          padding().horizontal() + step * preferredColumns - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
    collectChildren();
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = ceilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // Reads the width set by the horizontal pass, so the rows follow the real width and not
        // the preferred one.
        const int columns = cellsThatFit(rectTransform().rect().width, padding().horizontal(), cellSize_.x, spacing_.x);
        minRows = ceilDiv(count, columns);
    }
    const float space = padding().vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    setLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::setLayoutHorizontal() {
    // Sizes only; positions on both axes are set in the vertical pass, once all widths are known.
    collectChildren();
    for (RectTransform* child : rectChildren()) {
        // With both anchors on one point, sizeDelta is the child's actual size.
        child->setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        child->setSizeDelta(cellSize_);
    }
}

void GridLayoutGroup::setLayoutVertical() {
    collectChildren();
    const int count = static_cast<int>(rectChildren().size());
    // The clamps below need an upper bound of at least 1.
    if (count == 0) return;
    const Rect own = rectTransform().rect();
    int cellsX = 1;
    int cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (count > cellsX) cellsY = ceilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = ceilDiv(count, cellsY);
    } else {
        cellsX = cellsThatFit(own.width, padding().horizontal(), cellSize_.x, spacing_.x);
        cellsY = cellsThatFit(own.height, padding().vertical(), cellSize_.y, spacing_.y);
    }

    // The corner's value holds two bits: the remainder is 1 for right, the quotient 1 for lower.
    // LowerRight is 3, which gives 1 and 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    if (startAxis_ == StartAxis::Horizontal) {
        perMainAxis = cellsX;
        // Shrinks the grid to the cells in use, so that alignment moves the occupied block: 2
        // children with room for 5 columns form a block 2 wide.
        actualX = std::clamp(cellsX, 1, count);
        actualY = constraint_ == Constraint::FixedRowCount ? std::min(cellsY, count)
                                                           : std::clamp(cellsY, 1, ceilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = constraint_ == Constraint::FixedColumnCount ? std::min(cellsX, count)
                                                              : std::clamp(cellsX, 1, ceilDiv(count, perMainAxis));
    }
    perMainAxis = std::max(perMainAxis, 1);

    const Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                           actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    const Vector2 start{startOffset(0, required.x), startOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = startAxis_ == StartAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis_ == StartAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors within the occupied block: with 3 columns in use, column 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *rectChildren()[static_cast<std::size_t>(i)];
        setChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
        setChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
    }
}

}  // namespace morvane
