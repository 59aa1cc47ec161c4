#pragma once

#include "platform/base/Vector3.h"

namespace morvane {

/// Unit quaternion rotation in the engine's left-handed frame (positive angles turn clockwise
/// when looking along the axis). Euler angles are degrees applied about Z, then X, then Y.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    /// Rotation by z degrees about Z, then x about X, then y about Y (q = qy * qx * qz).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    /// Rotation of `degrees` about `axis` (normalised here; identity for a zero axis).
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Turns +Z onto `forward` and keeps +Y as close to `up` as possible. Identity for a zero
    /// forward; an up parallel to forward picks a perpendicular up.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
    /// The shortest rotation turning direction `from` onto direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    /// The rotation that turns +X, +Y, +Z onto the given orthonormal axes.
    static Quaternion FromAxes(Vector3 xAxis, Vector3 yAxis, Vector3 zAxis);
    static Quaternion Inverse(const Quaternion& q);
    static float Dot(const Quaternion& a, const Quaternion& b);
    /// Angle in degrees between two rotations, 0..180.
    static float Angle(const Quaternion& a, const Quaternion& b);
    /// Spherical interpolation along the shortest arc, t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Normalised linear interpolation along the shortest arc, t clamped.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    /// Rotates `from` towards `to` by at most maxDegrees.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

    /// Euler angles (degrees) that Euler() turns back into this rotation, each in [0, 360).
    Vector3 eulerAngles() const;
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }
    /// Angle in degrees and unit axis; axis is +X for the identity.
    void ToAngleAxis(float& degrees, Vector3& axis) const;

    constexpr bool operator==(const Quaternion&) const = default;
    /// True when both describe the same rotation within a tolerance (q and -q are equal).
    static bool ApproxEqual(const Quaternion& a, const Quaternion& b, float tolerance = 1e-5f);
};

/// Composition: (a * b) applies b first, then a.
Quaternion operator*(const Quaternion& a, const Quaternion& b);
/// The vector v rotated by q.
Vector3 operator*(const Quaternion& q, Vector3 v);

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace morvane
