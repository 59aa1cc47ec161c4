/*
 * Implements the Vector4 operations that need a square root, an absolute value or a clamp.
 */
#include "platform/base/Vector4.h"

#include "platform/base/Mathf.h"

#include <cmath>

namespace morvane {

float Vector4::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector4 Vector4::normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? *this / m : zero;
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

// The tolerance is inclusive and applies to each component separately, not to the distance between
// the vectors.
bool Vector4::ApproxEqual(Vector4 a, Vector4 b, float tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
           std::fabs(a.z - b.z) <= tolerance && std::fabs(a.w - b.w) <= tolerance;
}

}  // namespace morvane
