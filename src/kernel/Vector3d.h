/*
 * A value type of three doubles with component-wise arithmetic, products and lengths, on which the
 * kernel's geometry code is built.
 */
#pragma once
// Double-precision 3-vector of the geometry kernel (positions, directions).

#include <cmath>

namespace morvane {

struct Vector3d {
  double x = 0, y = 0, z = 0;

  // Callers keep i within 0..2; any index other than 0 or 1 reaches z.
  constexpr double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  constexpr double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  constexpr Vector3d operator+(const Vector3d& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3d operator-(const Vector3d& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3d operator-() const { return {-x, -y, -z}; }
  constexpr Vector3d operator*(double s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3d operator/(double s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3d& operator+=(const Vector3d& o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3d& operator-=(const Vector3d& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vector3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
  // Exact comparison without tolerance: 0 equals -0, and a vector holding a NaN is unequal even to
  // itself.
  constexpr bool operator==(const Vector3d&) const = default;

  constexpr double dot(const Vector3d& o) const { return x * o.x + y * o.y + z * o.z; }
  // Right-handed: (1,0,0) cross (0,1,0) gives (0,0,1), so swapping the operands flips the result.
  constexpr Vector3d cross(const Vector3d& o) const {
    return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
  }
  constexpr double lengthSquared() const { return dot(*this); }
  double length() const { return std::sqrt(lengthSquared()); }
  // Unit vector, or zero when the length is zero.
  Vector3d normalized() const {
    // A NaN length fails the test below and gives zero, as does a vector so short that its squares
    // underflow to 0.
    const double len = length();
    return len > 0 ? *this / len : Vector3d{};
  }
  bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

constexpr Vector3d operator*(double s, const Vector3d& v) { return v * s; }

inline double distance(const Vector3d& a, const Vector3d& b) { return (a - b).length(); }
// Saves the square root; compare it with a squared limit, 9 for a distance of 3.
constexpr double distanceSquared(const Vector3d& a, const Vector3d& b) { return (a - b).lengthSquared(); }

}  // namespace morvane
