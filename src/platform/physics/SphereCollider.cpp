/*
 * Reduces a sphere cast to a moving point against one larger sphere, then puts the contact back on
 * the collider's own surface.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/SphereSweep.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace morvane {

std::optional<RaycastHit> SphereCollider::cast(const Ray& ray, float castRadius, float maxDistance) const {
    const Vector3 scale = transform().lossyScale();
    // A sphere stays round under uneven scale by taking the largest factor: radius 0.5 under scale
    // (1, -3, 2) becomes 1.5.
    const float worldRadius = radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    const Vector3 worldCenter = transform().TransformPoint(center);
    // A sphere meets a sphere when their centres come within the sum of the radii.
    const std::optional<SweepContact> contact =
        sweepSphereAgainstPoint(ray.origin, ray.direction, worldRadius + castRadius, worldCenter, maxDistance);
    if (!contact) return std::nullopt;
    RaycastHit hit;
    hit.distance = contact->t;
    hit.normal = (ray.GetPoint(contact->t) - worldCenter).normalized();
    // The sweep's own point is the sphere's centre, so the surface point is rebuilt along the
    // normal.
    hit.point = worldCenter + hit.normal * worldRadius;
    return hit;
}

}  // namespace morvane
