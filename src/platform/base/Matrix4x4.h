#pragma once

#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/base/Vector4.h"

#include <array>
#include <cassert>

namespace morvane {

/// 4x4 float matrix acting on column vectors (p' = M * p), stored column-major so data()
/// goes to glUniformMatrix4fv with transpose GL_FALSE.
struct Matrix4x4 {
    /// m[column * 4 + row].
    std::array<float, 16> m{};

    static const Matrix4x4 identity, zero;

    /// Element at (row, column).
    constexpr float& operator()(int row, int column) { assert(row >= 0 && row < 4 && column >= 0 && column < 4); return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { assert(row >= 0 && row < 4 && column >= 0 && column < 4); return m[column * 4 + row]; }
    const float* data() const { return m.data(); }

    Vector4 GetColumn(int column) const;
    Vector4 GetRow(int row) const;
    void SetColumn(int column, Vector4 v);
    void SetRow(int row, Vector4 v);

    /// Translation, then rotation, then scale applied to a point: T * R * S.
    static Matrix4x4 TRS(Vector3 position, const Quaternion& rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(Vector3 scale);
    /// OpenGL-style projection (clip z in [-1, 1]) for a camera looking down -Z of its view space.
    /// fovY in degrees.
    static Matrix4x4 Perspective(float fovY, float aspect, float zNear, float zFar);
    /// OpenGL-style orthographic projection (clip z in [-1, 1]).
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    /// Placement of an object at `from` whose +Z looks at `to` (not a view matrix).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    /// Inverse; zero when the matrix is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;
    /// The rotation part of a TRS matrix.
    Quaternion rotation() const;
    /// The scale part of a TRS matrix (column lengths, sign from the determinant on x).
    Vector3 lossyScale() const;

    /// Full projective transform of a point (divides by w).
    Vector3 MultiplyPoint(Vector3 p) const;
    /// Affine transform of a point (ignores the projective row; faster).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    /// Transform of a direction (no translation).
    Vector3 MultiplyVector(Vector3 v) const;

    bool operator==(const Matrix4x4&) const = default;
    static bool ApproxEqual(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-5f);
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);

inline constexpr Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

}  // namespace morvane
