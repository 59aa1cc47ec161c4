/*
 * Rebuilds last frame's finger positions from each touch's movement and compares them with the
 * present ones, leaving the results in shared static fields that hold until the next call.
 */
#include "viewport/DetectTouchMovement.h"

#include "platform/base/Mathf.h"

#include <cmath>

namespace morvane {
namespace {

constexpr float kTurnScale = 1.5707964f;

}  // namespace

float DetectTouchMovement::angleOf(Vector2 v) {
    if (v.magnitude() < 1e-15f) return 0.0f;
    float degrees = std::atan2(v.y, v.x) * Mathf::Rad2Deg;
    // atan2 gives -180..180, so -90 becomes 270.
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees;
}

void DetectTouchMovement::Calculate(std::span<const Touch> touches) {
    // Cleared before the early returns so that a finished gesture leaves no stale change behind.
    pinchDistance = pinchDistanceDelta = turnAngle = turnAngleDelta = 0.0f;
    if (touches.size() != 2) return;
    const Touch& a = touches[0];
    const Touch& b = touches[1];
    if (a.phase != TouchPhase::Moved && b.phase != TouchPhase::Moved) return;

    const Vector2 previousA = a.position - a.deltaPosition;
    const Vector2 previousB = b.position - b.deltaPosition;

    pinchDistance = Vector2::Distance(a.position, b.position);
    pinchDistanceDelta = pinchDistance - Vector2::Distance(previousA, previousB);
    if (pinchDistanceDelta == 0.0f) pinchDistance = 0.0f;

    turnAngle = angleOf(b.position - a.position);
    // Takes the short way round: from 350 to 10 degrees is +20, scaled to about 31.4.
    turnAngleDelta = Mathf::DeltaAngle(angleOf(previousB - previousA), turnAngle) * kTurnScale;
    if (turnAngleDelta == 0.0f) turnAngle = 0.0f;
}

}  // namespace morvane
