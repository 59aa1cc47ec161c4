/*
 * Builds planes in normal-and-distance form and intersects rays with them.
 */
#include "platform/base/Plane.h"

#include <cmath>

namespace morvane {

// Relies on normal being declared before distance, so the dot product uses the normalised vector.
Plane::Plane(Vector3 normal_, Vector3 point) : normal(normal_.normalized()), distance(-Vector3::Dot(normal, point)) {}

Plane Plane::FromPoints(Vector3 a, Vector3 b, Vector3 c) { return Plane(Vector3::Cross(b - a, c - a), a); }

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float along = Vector3::Dot(ray.direction, normal);
    if (std::fabs(along) < 1e-7f) return std::nullopt;
    // From height 5 straight down onto y = 0: -5 / -1 = 5.
    const float t = -GetDistanceToPoint(ray.origin) / along;
    if (t < 0.0f) return std::nullopt;
    return t;
}

}  // namespace morvane
