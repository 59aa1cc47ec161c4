#pragma once
// A line of constant thickness through 2-D points, in the colour. Points are layout units in
// the node's local space, or fractions of the rectangle from its lower-left corner with
// relativeSize. Corners are closed with a bevel; a closed polyline also joins the last point
// to the first. Fewer than two points draw nothing.

#include "platform/base/Vector2.h"
#include "platform/canvas/Graphic.h"
#include "platform/scene/Cloneable.h"

#include <span>
#include <vector>

namespace morvane {

class Polyline final : public Cloneable<Polyline, Graphic> {
public:
    std::span<const Vector2> points() const { return points_; }
    void setPoints(std::vector<Vector2> points);
    float thickness() const { return thickness_; }
    /// Negative values read as 0.
    void setThickness(float thickness);
    bool relativeSize() const { return relativeSize_; }
    void setRelativeSize(bool on);
    bool closed() const { return closed_; }
    void setClosed(bool on);

protected:
    void onPopulateMesh(VertexHelper& vh) override;

private:
    std::vector<Vector2> points_;
    float thickness_ = 2.0f;
    bool relativeSize_ = false;
    bool closed_ = false;
};

}  // namespace morvane
