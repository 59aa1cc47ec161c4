#pragma once

#include "platform/base/Ray.h"
#include "platform/base/Vector3.h"

#include <optional>

namespace morvane {

/// Axis-aligned box stored as centre and half-size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    /// Box of full `size` around `center`.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max) { *this = FromMinMax(min, max); }

    /// Grows the box to include the point or the other box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// Grows every side by amount / 2 (full size grows by amount).
    void Expand(float amount);
    void Expand(Vector3 amount);

    /// Inclusive of the faces.
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    /// Distance along the ray to the box surface (0 when the origin is inside); nothing on a miss.
    std::optional<float> IntersectRay(const Ray& ray) const;
    Vector3 ClosestPoint(Vector3 point) const;
    /// Squared distance from the point to the box; 0 inside.
    float SqrDistance(Vector3 point) const;

    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace morvane
