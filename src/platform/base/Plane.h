#pragma once

#include "platform/base/Ray.h"
#include "platform/base/Vector3.h"

#include <optional>

namespace morvane {

/// Plane of points p with Dot(normal, p) + distance == 0; normal is unit length.
struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    constexpr Plane() = default;
    /// Plane through `point` facing `normal` (normalised here).
    Plane(Vector3 normal_, Vector3 point);
    /// Plane through three points, clockwise seen from the front (left-handed winding).
    static Plane FromPoints(Vector3 a, Vector3 b, Vector3 c);

    constexpr float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    constexpr bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.0f; }
    constexpr Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }
    /// Distance along the ray to the plane (from either side); nothing when parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace morvane
