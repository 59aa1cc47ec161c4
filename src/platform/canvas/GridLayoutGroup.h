#pragma once
// Lays the children out in a grid of equal cells, filled row by row (or column by column) from a
// chosen corner. The column (or row) count is fixed, or as many as fit the width (height).

#include "platform/base/Vector2.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

class GridLayoutGroup final : public Cloneable<GridLayoutGroup, LayoutGroup> {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void setCellSize(Vector2 size);
    Vector2 spacing() const { return spacing_; }
    void setSpacing(Vector2 spacing);
    Corner startCorner() const { return startCorner_; }
    void setStartCorner(Corner corner);
    StartAxis startAxis() const { return startAxis_; }
    void setStartAxis(StartAxis axis);
    Constraint constraint() const { return constraint_; }
    void setConstraint(Constraint constraint);
    int constraintCount() const { return constraintCount_; }
    /// At least 1.
    void setConstraintCount(int count);

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override;
    void setLayoutVertical() override;

private:
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    Corner startCorner_ = Corner::UpperLeft;
    StartAxis startAxis_ = StartAxis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace morvane
