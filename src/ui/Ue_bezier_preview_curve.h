#pragma once
// The line preview of a curve, drawn as a brush profile: the curve and its mirror image side by
// side, x = 1 in the middle and x = 0 at both ends, in a rectangle of its own.

#include "platform/base/Vector3.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace morvane {

class Polyline;
class RectTransform;

class Ue_bezier_preview_curve final : public Cloneable<Ue_bezier_preview_curve> {
public:
    /// The line (on this node when unset).
    Handle<Polyline> line;
    /// Its rectangle (this node's when unset) and a border node.
    Handle<RectTransform> my_rect;
    NodeHandle my_border;
    /// Normalised samples.
    std::vector<Vector3> curve_points;

    /// New samples: drawn at once with `instant`, else at the end of the frame and one more.
    void set_curve(const std::vector<Vector3>& points, bool instant);
    void update_curve();

    void remapReferences(const CloneMap& map) override;

private:
    Task update_curve_core();
    TaskHandle pending_;
};

}  // namespace morvane
