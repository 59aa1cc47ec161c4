/*
 * Builds an immutable curve from knots and evaluates its height. create() checks the numbers, has
 * BezierSpline compute the control points and copies the knots; Eval() then finds the segment
 * holding t, pulls its control points towards the knots by the smoothing and blends the four
 * heights. Nothing changes after create() returns, so readers need no lock.
 */
#include "ui/CurveSnapshot.h"

#include <algorithm>
#include <cmath>

namespace morvane {

std::shared_ptr<const CurveSnapshot> CurveSnapshot::create(std::span<const Vector3> knots, float smooth,
                                                           BezierSpline::Error* error) {
    const bool finite = std::isfinite(smooth) && std::all_of(knots.begin(), knots.end(), [](const Vector3& k) {
        return std::isfinite(k.x) && std::isfinite(k.y);
    });
    // Checked before the solve, where one NaN or infinity would spread to other control points. An
    // empty list passes here and is refused by GetCurveControlPoints, which fills in `error`
    // itself.
    if (!finite) {
        if (error) *error = {"knots", "Curve coordinates must be finite numbers"};
        return nullptr;
    }
    std::shared_ptr<CurveSnapshot> snapshot(new CurveSnapshot());
    if (!BezierSpline::GetCurveControlPoints(knots, snapshot->first_, snapshot->second_, error)) return nullptr;
    snapshot->knots_.reserve(knots.size());
    for (const Vector3& k : knots) snapshot->knots_.push_back({k.x, k.y, 0.0f});
    snapshot->smooth_ = smooth;
    return snapshot;
}

std::shared_ptr<const CurveSnapshot> CurveSnapshot::defaultCurve() {
    static const std::shared_ptr<const CurveSnapshot> curve = [] {
        const Vector3 knots[] = {{0, 0, 0}, {1, 1, 0}};
        return create(knots, defaultSmooth);
    }();
    return curve;
}

Vector3 CurveSnapshot::CalculatePosition(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float u = 1.0f - t;
    const float a = u * u * u;
    const float b = 3.0f * u * u * t;
    const float c = 3.0f * u * t * t;
    const float d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y,
            a * p0.z + b * p1.z + c * p2.z + d * p3.z};
}

std::size_t CurveSnapshot::find_closest_eval(float t) const {
    for (std::size_t j = 0; j < knots_.size(); ++j)
        if (knots_[j].x > t) return j;
    return knots_.size();
}

// front() and back() rely on create() having refused fewer than two knots.
float CurveSnapshot::Eval(float t) const {
    const Vector3& first = knots_.front();
    const Vector3& last = knots_.back();
    // Knots of a saved curve may lie outside the square; the result never does.
    if (t < first.x) return 0.0f;
    if (t <= 0.0f) return std::clamp(first.y, 0.0f, 1.0f);
    if (t >= 1.0f || t >= last.x) return std::clamp(last.y, 0.0f, 1.0f);

    const std::size_t j = find_closest_eval(t);
    if (j == 0 || j >= knots_.size()) return std::clamp(last.y, 0.0f, 1.0f);  // t is not a number
    const std::size_t i = j - 1;
    const Vector3& k0 = knots_[i];
    const Vector3& k1 = knots_[j];
    // find_closest_eval gave the first knot beyond t, so k0.x <= t < k1.x and the divisor is above
    // zero. The fraction of the x distance serves directly as the Bezier parameter; the curve's
    // own x is not solved for.
    const float u = std::clamp((t - k0.x) / std::fabs(k1.x - k0.x), 0.0f, 1.0f);

    // Smoothing 1 keeps the spline's control points and 0 collapses them onto the knots. The
    // default curve has control heights 1/3 and 2/3, which 0.5 turns into 1/6 and 5/6, so
    // Eval(0.25) is about 0.203.
    const Vector3 p1{k0.x + (first_[i].x - k0.x) * smooth_, k0.y + (first_[i].y - k0.y) * smooth_, 0};
    const Vector3 p2{k1.x + (second_[i].x - k1.x) * smooth_, k1.y + (second_[i].y - k1.y) * smooth_, 0};
    const float y = CalculatePosition(u, k0, p1, p2, k1).y;
    return std::clamp(y, 0.0f, 1.0f);
}

}  // namespace morvane
