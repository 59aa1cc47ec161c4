#pragma once
// The mask tool's rectangle (mode 2) and ellipse (mode 3) modes: masks the current object's
// vertices inside the finished shape.

#include "sculpt/selection/RectTool.h"
#include "sculpt/selection/ShapeListener.h"

namespace morvane {

class Masking_rect final : public ShapeListener<RectTool> {
public:
    /// Ellipse when set.
    bool circle = false;

    void onSelection(Vector3 start, Vector3 end);

protected:
    bool wanted() const override { return (toolInMode("mask", 2) || toolInMode("mask", 3)) && !shapesBlocked(); }
    void whileShown(RectTool& widget) override;
    void awake() override;
};

}  // namespace morvane
