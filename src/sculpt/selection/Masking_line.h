#pragma once
// The mask tool's line mode (mode 4): masks the current object's vertices on the left of the
// finished directed line, taken as infinite.

#include "sculpt/selection/Line_tool.h"
#include "sculpt/selection/ShapeListener.h"

namespace morvane {

class Masking_line final : public ShapeListener<Line_tool> {
public:
    void onSelection(Vector3 start, Vector3 end, Quaternion direction);

protected:
    bool wanted() const override { return toolInMode("mask", 4) && !shapesBlocked(); }
    void whileShown(Line_tool& widget) override;
    void awake() override;
};

}  // namespace morvane
