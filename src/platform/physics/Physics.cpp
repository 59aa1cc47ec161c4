/*
 * Both casts run one linear search over the live colliders, a raycast being a sphere cast of
 * radius 0. Each hit found shortens the reach given to the next collider, and the node and
 * collider are filled in here because the shapes leave them empty.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

std::optional<RaycastHit> nearest(const Ray& given, float radius, float maxDistance, std::uint32_t layerMask) {
    const Ray ray(given.origin, given.direction);  // unit direction, so t is a distance
    // The negated test also turns away a NaN distance. A unit direction has squared length 1 and a
    // zero one 0, so 0.5 tells them apart.
    if (!(maxDistance > 0.0f) || ray.direction.sqrMagnitude() < 0.5f) return std::nullopt;
    std::optional<RaycastHit> best;
    for (Collider* collider : Collider::live()) {
        Node& node = collider->node();
        if ((layerMask & layerBit(node.layer())) == 0) continue;
        const float limit = best ? best->distance : maxDistance;
        std::optional<RaycastHit> hit = collider->cast(ray, radius, limit);
        // A hit exactly at the limit is kept, so of two equally near colliders the later in the
        // list wins.
        if (!hit || hit->distance > limit) continue;
        hit->node = &node;
        hit->collider = collider;
        best = hit;
    }
    return best;
}

}  // namespace

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    return nearest(ray, 0.0f, maxDistance, layerMask);
}

std::optional<RaycastHit> Physics::sphereCast(const Ray& ray, float radius, float maxDistance, std::uint32_t layerMask) {
    return nearest(ray, std::max(radius, 0.0f), maxDistance, layerMask);
}

}  // namespace morvane
