#pragma once
// The trim tool's line mode (mode 1): flattens the current object's vertices on the left of the
// finished line onto the cutting plane through both of the line's end rays, each by its unmasked
// amount. The plane is exact in any view; the warning that the trim is meant for an orthographic
// view shows while the view is in perspective.

#include "sculpt/selection/Line_tool.h"
#include "sculpt/selection/ShapeListener.h"

namespace morvane {

class Trim_line final : public ShapeListener<Line_tool> {
public:
    NodeHandle warning_text_ortho;

    void onSelection(Vector3 start, Vector3 end, Quaternion direction);

protected:
    bool wanted() const override {
        return toolInMode("trim", 1) && !gizmoHolds() && Mode::CurrentMode != Mode::modes::navigation;
    }
    void whileShown(Line_tool& widget) override;
    void awake() override;
    void lateUpdate() override;
};

}  // namespace morvane
