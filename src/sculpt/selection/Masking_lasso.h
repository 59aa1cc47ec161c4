#pragma once
// The mask tool's lasso mode (mode 1): masks the current object's vertices whose screen position
// lies inside the finished lasso, those on the far side included.

#include "sculpt/selection/LassoTool.h"
#include "sculpt/selection/ShapeListener.h"

#include <vector>

namespace morvane {

class Masking_lasso final : public ShapeListener<LassoTool> {
public:
    /// The last lasso's points.
    std::vector<Vector3> points_world;

    void selected(const std::vector<LassoTool::point>& points);

protected:
    bool wanted() const override { return toolInMode("mask", 1) && !shapesBlocked(); }
    void awake() override;
};

}  // namespace morvane
