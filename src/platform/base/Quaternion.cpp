/*
 * Builds, combines, interpolates and takes apart rotations stored as quaternions. The builders
 * work with half angles, and most finish with a normalised result or fall back to identity when
 * the input gives no direction. Since q and -q are the same rotation, the comparing and blending
 * methods look at the sign or absolute value of Dot first. Slerp and RotateTowards both end in
 * SlerpUnclamped, and LookRotation hands its axes to FromAxes. Vectors are rotated without
 * normalising the quaternion, so callers must keep it at unit length.
 */
#include "platform/base/Quaternion.h"

#include "platform/base/Mathf.h"

#include <cmath>

namespace morvane {

namespace {

// Brings an angle into [0, 360): fmod keeps the sign of its input, so -90 stays -90 and then
// becomes 270.
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // fmod can give 360 after the addition for tiny negative input; and -0 reads as 0.
    if (d >= 360.0f || d == 0.0f) d = 0.0f;
    return d;
}

}  // namespace

// The order of the operands matters, because the cross-product terms change sign when a and b are
// swapped.
Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Gives q * v * inverse(q) with two cross products, which holds only for a unit q. For 90 degrees
// about Y and v = (0, 0, 1), t is (1.414, 0, 0) and the sum is (1, 0, 0).
Vector3 operator*(const Quaternion& q, Vector3 v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    if (n == Vector3::zero) return identity;
    const float h = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::FromAxes(Vector3 xAxis, Vector3 yAxis, Vector3 zAxis) {
    // Rotation matrix with the axes as columns: m[row][col].
    const float m00 = xAxis.x, m01 = yAxis.x, m02 = zAxis.x;
    const float m10 = xAxis.y, m11 = yAxis.y, m12 = zAxis.y;
    const float m20 = xAxis.z, m21 = yAxis.z, m22 = zAxis.z;
    // The trace is 4w² - 1 for a rotation matrix. Each branch takes the square root for a
    // component that is large enough to divide by; a half turn about Y has trace -1 and goes to
    // the m11 branch, where s = 4 and y = 1.
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    // Removes the drift left by axes that are not quite orthonormal.
    return q.normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.normalized();
    if (z == Vector3::zero) return identity;
    const Vector3 x = Vector3::Cross(up, z).normalized();
    if (x == Vector3::zero) return FromToRotation(Vector3::forward, z);  // up parallel to forward
    // The second axis is computed again from z and x, since `up` need not be perpendicular to
    // forward and FromAxes expects orthonormal axes.
    return FromAxes(x, Vector3::Cross(z, x), z);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero || b == Vector3::zero) return identity;
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity;
    // For opposite directions both the cross product and 1 + d vanish, so a half turn about some
    // perpendicular axis is used. If a lies along X, the cross product with right is zero too, and
    // up takes its place.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // (a x b, 1 + a·b) points along the half-angle quaternion, so normalising it avoids any
    // trigonometry. At 90 degrees the vector part has length 1 and w is 1, giving 0.707 for each.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (n < 1e-20f) return identity;
    // Dividing the conjugate by the squared length makes this a true inverse for non-unit input as
    // well.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q alike, and the cap at 1 keeps rounding from sending acos
    // out of its domain.
    const float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    // Rotations closer than about 0.16 degrees report exactly 0, which RotateTowards tests for.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosAngle = Dot(a, b);
    if (cosAngle < 0.0f) {
        // Negating b keeps its rotation but makes the path the shorter of the two arcs.
        end = {-b.x, -b.y, -b.z, -b.w};
        cosAngle = -cosAngle;
    }
    float wa, wb;
    // Nearly equal rotations make sin(angle) almost zero, so linear weights replace the division
    // by it.
    if (cosAngle > 1.0f - 1e-6f) {
        wa = 1.0f - t;
        wb = t;
    } else {
        const float angle = std::acos(cosAngle);
        const float s = std::sin(angle);
        wa = std::sin((1.0f - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    return Quaternion{a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb}.normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // Flipping b's sign here has the same purpose as the negation in SlerpUnclamped.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Quaternion{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                      a.w + (sign * b.w - a.w) * t}
        .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Snaps to the target and avoids dividing by zero below. Otherwise, 90 degrees apart with a
    // limit of 30 gives t = 1/3.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // Entries of R = Ry * Rx * Rz that the decomposition needs.
    const float r02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float r10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float r12 = 2.0f * (q.y * q.z - q.w * q.x);
    // -r12 is the sine of the X angle; rounding may push it just past 1, where asin would return
    // NaN.
    const float sx = Mathf::Clamp(-r12, -1.0f, 1.0f);
    float x, y, z;
    if (std::fabs(sx) < 0.99999f) {
        x = std::asin(sx);
        y = std::atan2(r02, r22);
        z = std::atan2(r10, r11);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis; put it all in Y.
        const float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        const float r20 = 2.0f * (q.x * q.z - q.w * q.y);
        x = sx > 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        y = std::atan2(-r20, r00);
        z = 0.0f;
    }
    return {wrapDegrees(x * Mathf::Rad2Deg), wrapDegrees(y * Mathf::Rad2Deg), wrapDegrees(z * Mathf::Rad2Deg)};
}

Quaternion Quaternion::normalized() const {
    const float n = std::sqrt(x * x + y * y + z * z + w * w);
    // A quaternion of almost no length has no direction to keep, so it becomes identity instead of
    // dividing by zero.
    if (n < 1e-20f) return identity;
    return {x / n, y / n, z / n, w / n};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    Quaternion q = normalized();
    // Choosing the sign with w >= 0 keeps the reported angle within 0..180.
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    degrees = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    // This is the sine of the half angle, and also the length of the vector part. Near zero the
    // axis cannot be recovered, hence the fixed +X.
    const float s = std::sqrt(std::fmax(0.0f, 1.0f - q.w * q.w));
    axis = s < 1e-6f ? Vector3::right : Vector3{q.x / s, q.y / s, q.z / s};
}

bool Quaternion::ApproxEqual(const Quaternion& a, const Quaternion& b, float tolerance) {
    // The tolerance applies to the cosine of half the angle between them, so the default 1e-5
    // accepts about half a degree.
    return std::fabs(Dot(a.normalized(), b.normalized())) >= 1.0f - tolerance;
}

}  // namespace morvane
