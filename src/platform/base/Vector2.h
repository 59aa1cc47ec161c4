/*
 * Defines a two-float value type whose simple arithmetic is constexpr and inline, while methods
 * needing square roots or trigonometry are only declared. Vectors are passed by value, and the
 * operators build new vectors except for the compound assignments, which change the left side. The
 * arithmetic does no checks of its own, so division by zero follows float rules. Equality is
 * exact, with ApproxEqual beside it for results that carry rounding.
 */
#pragma once

#include <cassert>

namespace morvane {

/// Two floats: points and directions on screen and in UV space (screen pixels from the bottom-left).
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Only declared here, because the type is incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Vector2 zero, one, up, down, left, right;

    float magnitude() const;
    // Avoids the square root, so it is the cheaper choice for comparing lengths, provided the
    // limit is squared too.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    /// Unit-length copy; zero when the length is below 1e-5.
    Vector2 normalized() const;
    // A vector too short to normalise becomes zero, so the result is not always of unit length.
    void Normalize() { *this = normalized(); }

    // The range is checked by assert alone; with NDEBUG defined, every index other than 0 reads y.
    constexpr float& operator[](int i) { assert(i >= 0 && i < 2); return i == 0 ? x : y; }
    constexpr float operator[](int i) const { assert(i >= 0 && i < 2); return i == 0 ? x : y; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    /// Unsigned angle between the directions in degrees, 0..180.
    static float Angle(Vector2 from, Vector2 to);
    /// Signed angle in degrees, positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // t outside [0, 1] extrapolates: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works on each component separately, so the result may equal neither input: (1, 5) and (3, 2)
    // give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
    // Steps at most maxDistance towards the target and stops exactly on it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
    // Shortens v to maxLength but keeps its direction; shorter vectors come back unchanged.
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    /// Counter-clockwise perpendicular (-y, x).
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // The normal must have unit length, or the reflected vector is scaled wrongly. (1, -1) off (0,
    // 1) gives (1, 1).
    static Vector2 Reflect(Vector2 direction, Vector2 normal);

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // s is a copy, so v /= v.x divides both components by the old x.
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
    /// Exact comparison; use ApproxEqual for computed values.
    constexpr bool operator==(const Vector2&) const = default;
    // The tolerance is an inclusive limit on each component, not on the distance between the
    // points.
    static bool ApproxEqual(Vector2 a, Vector2 b, float tolerance = 1e-5f);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
/// Component-wise product.
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
// Component-wise as well, so each component of b must be non-zero for a finite result.
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

}  // namespace morvane
