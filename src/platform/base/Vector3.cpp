/*
 * Holds the Vector3 operations that need square roots, trigonometry or Mathf. Directions are found
 * by dividing by a length, so each such method first tests for a length near zero and returns a
 * plain fallback. Slerp is the most involved, with separate paths for short, nearly parallel and
 * nearly opposite vectors.
 */
#include "platform/base/Vector3.h"

#include "platform/base/Mathf.h"

#include <cmath>

namespace morvane {

float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector3 Vector3::normalized() const {
    const float m = magnitude();
    // Below this length the direction would be mostly rounding error, so callers get zero and can
    // test for it, as Quaternion's builders do.
    return m > 1e-5f ? *this / m : zero;
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The axis only decides the sign; the size is the full angle between the vectors, not the
    // angle measured around the axis.
    const float sign = Dot(axis, Cross(from, to)) >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    const float la = a.magnitude();
    const float lb = b.magnitude();
    // A vector of almost no length has no direction to turn, so the blend is linear.
    if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
    const Vector3 na = a / la;
    const Vector3 nb = b / lb;
    const float cosAngle = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    const float angle = std::acos(cosAngle);
    // Length and direction are blended apart: lengths 1 and 3 at t = 0.5 give a result of length
    // 2.
    const float length = la + (lb - la) * t;
    // At tiny angles sin(angle) is too small to divide by, and a normalised linear blend is
    // practically the same.
    if (angle < 1e-5f) return LerpUnclamped(na, nb, t).normalized() * length;
    Vector3 dir;
    // Here sin(angle) nears zero again, and the two directions no longer define a plane. The
    // helper vector is right unless a is close to the X axis, so the cross product does not
    // vanish.
    if (Mathf::PI - angle < 1e-4f) {
        // Opposite directions: turn about any axis perpendicular to a.
        Vector3 axis = Cross(na, std::fabs(na.x) < 0.9f ? right : up).normalized();
        const float theta = angle * t;
        dir = na * std::cos(theta) + Cross(axis, na) * std::sin(theta);
    } else {
        const float s = std::sin(angle);
        dir = na * (std::sin((1.0f - t) * angle) / s) + nb * (std::sin(t * angle) / s);
    }
    return dir * length;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 d = target - current;
    const float m = d.magnitude();
    // Within reach the target itself is returned, so repeated steps end exactly on it.
    if (m <= maxDistance || m == 0.0f) return target;
    return current + d / m * maxDistance;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float m = v.magnitude();
    return m > maxLength ? v / m * maxLength : v;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sq = onNormal.sqrMagnitude();
    if (sq < 1e-12f) return zero;
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) gives 2 * 6 / 4 = 3 along X.
    return onNormal * (Dot(v, onNormal) / sq);
}

// A near-zero planeNormal projects to zero, so v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    // Unlike Project, this needs a unit normal.
    return direction - 2.0f * Dot(normal, direction) * normal;
}

bool Vector3::ApproxEqual(Vector3 a, Vector3 b, float tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}

}  // namespace morvane
