#pragma once
// One curve of a curve widget, frozen: its knots, the spline's control points and the smoothing
// that scales the tangents. Built on the main thread whenever the curve changes and shared with
// the readers (the brush falloff on worker threads, the tube radius profile), which evaluate it
// without locks or allocation.

#include "platform/base/Vector3.h"
#include "ui/BezierSpline.h"

#include <memory>
#include <span>
#include <vector>

namespace morvane {

class CurveSnapshot {
public:
    /// Default smoothing of a curve widget.
    static constexpr float defaultSmooth = 0.5f;

    /// The snapshot of `knots` (start knot, interior knots by ascending x, end knot) with
    /// smoothing `smooth`. Fewer than two knots, or a coordinate or smoothing that is not a
    /// finite number: nullptr and `error` says why.
    static std::shared_ptr<const CurveSnapshot> create(std::span<const Vector3> knots, float smooth,
                                                       BezierSpline::Error* error = nullptr);
    /// (0, 0) to (1, 1) with the default smoothing.
    static std::shared_ptr<const CurveSnapshot> defaultCurve();

    /// The curve's height at x = t, clamped to 0..1: 0 left of the start knot, the end knot's
    /// height from its x or from 1 on. Pure and thread-safe.
    float Eval(float t) const;

    /// Index of the first knot whose x is above `t` (the end of the segment holding t), or the
    /// knot count when there is none.
    std::size_t find_closest_eval(float t) const;

    /// Point of the cubic Bezier curve p0..p3 at parameter t.
    static Vector3 CalculatePosition(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

    std::span<const Vector3> knots() const { return knots_; }
    std::span<const Vector3> firstControlPoints() const { return first_; }
    std::span<const Vector3> secondControlPoints() const { return second_; }
    float smooth() const { return smooth_; }

private:
    CurveSnapshot() = default;

    std::vector<Vector3> knots_;
    std::vector<Vector3> first_;
    std::vector<Vector3> second_;
    float smooth_ = defaultSmooth;
};

}  // namespace morvane
