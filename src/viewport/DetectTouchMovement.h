#pragma once
// Two-finger measurements for navigation, recomputed by each call of Calculate from this
// frame's touch list (positions and movements in pixels): the distance between the fingers and
// its change (pinch), and the angle of the line from touch 0 to touch 1 and its change (twist).
// Everything reads 0 unless exactly two touches are down and at least one of them moved.

#include "platform/input/Touch.h"

#include <span>

namespace morvane {

struct DetectTouchMovement {
    static inline float pinchDistance = 0.0f;
    static inline float pinchDistanceDelta = 0.0f;
    /// Degrees counter-clockwise from the positive x axis, 0..360.
    static inline float turnAngle = 0.0f;
    /// The change of turnAngle wrapped into (-180, 180], times pi / 2.
    static inline float turnAngleDelta = 0.0f;

    static void Calculate(std::span<const Touch> touches);
    /// Angle of `v`, counter-clockwise from +x in 0..360 degrees; 0 for a vector shorter than 1e-15.
    static float angleOf(Vector2 v);
};

}  // namespace morvane
