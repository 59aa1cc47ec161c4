/*
 * Builds, takes apart and applies 4x4 transforms. Matrix products, transpose, determinant and
 * inverse are handed to GLM through a plain copy of the 16 floats. TRS starts from Rotate and is
 * in turn the base of Translate, Scale and LookAt. lossyScale() and rotation() undo TRS, and
 * rotation() divides the columns by the signed scale from lossyScale(), so a change to the sign
 * rule in one affects the other.
 */
#include "platform/base/Matrix4x4.h"

#include "platform/base/Mathf.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include <cmath>
#include <cstring>

namespace morvane {

namespace {

glm::mat4 toGlm(const Matrix4x4& a) {
    glm::mat4 g;
    std::memcpy(glm::value_ptr(g), a.m.data(), sizeof(float) * 16);  // both column-major
    return g;
}

Matrix4x4 fromGlm(const glm::mat4& g) {
    Matrix4x4 a;
    std::memcpy(a.m.data(), glm::value_ptr(g), sizeof(float) * 16);
    return a;
}

}  // namespace

Vector4 Matrix4x4::GetColumn(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]}; }
// A row's elements lie four floats apart because storage runs down the columns.
Vector4 Matrix4x4::GetRow(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }

void Matrix4x4::SetColumn(int c, Vector4 v) {
    for (int r = 0; r < 4; ++r) (*this)(r, c) = v[r];
}

void Matrix4x4::SetRow(int r, Vector4 v) {
    for (int c = 0; c < 4; ++c) (*this)(r, c) = v[c];
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    Matrix4x4 r = Rotate(rotation);
    // Scaling the columns equals multiplying by a scale matrix on the right, so scale acts on a
    // point before rotation. It avoids a full matrix product.
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) { return TRS(offset, Quaternion::identity, Vector3::one); }
Matrix4x4 Matrix4x4::Scale(Vector3 scale) { return TRS(Vector3::zero, Quaternion::identity, scale); }

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    // The formulas below give a pure rotation only for a unit quaternion; other lengths would add
    // scale or skew.
    const Quaternion q = rotation.normalized();
    Matrix4x4 r = identity;
    r(0, 0) = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    r(0, 1) = 2.0f * (q.x * q.y - q.w * q.z);
    r(0, 2) = 2.0f * (q.x * q.z + q.w * q.y);
    r(1, 0) = 2.0f * (q.x * q.y + q.w * q.z);
    r(1, 1) = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    r(1, 2) = 2.0f * (q.y * q.z - q.w * q.x);
    r(2, 0) = 2.0f * (q.x * q.z - q.w * q.y);
    r(2, 1) = 2.0f * (q.y * q.z + q.w * q.x);
    r(2, 2) = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovY, float aspect, float zNear, float zFar) {
    assert(aspect != 0.0f && zNear != zFar);
    // This is the cotangent of half the vertical angle, so 90 degrees gives 1. A wider angle gives
    // a smaller factor and shrinks the picture.
    const float f = 1.0f / std::tan(fovY * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 p = zero;
    p(0, 0) = f / aspect;
    p(1, 1) = f;
    // With near 1 and far 3 the two z terms are -2 and -3. A point at z = -1 gets (2 - 3) / 1 =
    // -1, and one at z = -3 gets (6 - 3) / 3 = 1.
    p(2, 2) = (zFar + zNear) / (zNear - zFar);
    p(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    // This puts -z into clip w, so the later division by w makes distant points smaller.
    p(3, 2) = -1.0f;
    return p;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    assert(left != right && bottom != top && zNear != zFar);
    Matrix4x4 o = identity;
    o(0, 0) = 2.0f / (right - left);
    o(1, 1) = 2.0f / (top - bottom);
    // The minus sign turns the view's -Z direction into growing depth: with near 1 and far 3, z =
    // -1 maps to -1 and z = -3 maps to 1.
    o(2, 2) = -2.0f / (zFar - zNear);
    o(0, 3) = -(right + left) / (right - left);
    o(1, 3) = -(top + bottom) / (top - bottom);
    o(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return o;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 Matrix4x4::inverse() const {
    const float det = determinant();
    // The inverse divides by the determinant, so zero, infinite and NaN determinants are caught
    // first. Callers can recognise failure by the zero matrix.
    if (det == 0.0f || !std::isfinite(det)) return zero;
    return fromGlm(glm::inverse(toGlm(*this)));
}

Matrix4x4 Matrix4x4::transpose() const { return fromGlm(glm::transpose(toGlm(*this))); }

float Matrix4x4::determinant() const { return glm::determinant(toGlm(*this)); }

bool Matrix4x4::isIdentity() const { return *this == identity; }

Vector3 Matrix4x4::lossyScale() const {
    Vector3 s{GetColumn(0).xyz().magnitude(), GetColumn(1).xyz().magnitude(), GetColumn(2).xyz().magnitude()};
    // Column lengths lose all signs, and the determinant shows only that an odd number of axes is
    // mirrored, not which. Scale (1, -2, 1) therefore reads back as (-1, 2, 1), and rotation()
    // returns a half turn about z to make up for it.
    if (determinant() < 0.0f) s.x = -s.x;
    return s;
}

Quaternion Matrix4x4::rotation() const {
    const Vector3 s = lossyScale();
    // A collapsed axis has no direction left to divide out, so no rotation can be recovered.
    if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return Quaternion::identity;
    return Quaternion::FromAxes(GetColumn(0).xyz() / s.x, GetColumn(1).xyz() / s.y, GetColumn(2).xyz() / s.z);
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 r = *this * Vector4(p, 1.0f);
    // A point with w = 0 has no finite image; the zero factor returns the origin instead of
    // infinities.
    const float w = r.w != 0.0f ? 1.0f / r.w : 0.0f;
    return {r.x * w, r.y * w, r.z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const Matrix4x4& a = *this;
    // Leaving out the fourth column drops translation, but scale still applies, so a unit vector
    // may not stay unit length.
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

bool Matrix4x4::ApproxEqual(const Matrix4x4& a, const Matrix4x4& b, float tolerance) {
    // The tolerance is absolute per element, so large translations need a larger one than rotation
    // terms do.
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a.m[i] - b.m[i]) > tolerance) return false;
    return true;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) { return fromGlm(toGlm(a) * toGlm(b)); }

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    Vector4 r;
    for (int row = 0; row < 4; ++row) r[row] = a(row, 0) * v.x + a(row, 1) * v.y + a(row, 2) * v.z + a(row, 3) * v.w;
    return r;
}

}  // namespace morvane
