#pragma once
// A sphere round `center` (node space) of `radius` times the node's largest scale.

#include "platform/base/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

class SphereCollider : public Cloneable<SphereCollider, Collider> {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, Vector3 center = Vector3::zero) : center(center), radius(radius) {}
    SphereCollider(const SphereCollider&) = default;

    Vector3 center;
    float radius = 0.5f;

    std::optional<RaycastHit> cast(const Ray& ray, float castRadius, float maxDistance) const override;
};

}  // namespace morvane
