#pragma once
// A box of `size` round `center`, both in node space, turned and scaled with the node.

#include "platform/base/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vector3 size, Vector3 center = Vector3::zero) : center(center), size(size) {}
    BoxCollider(const BoxCollider&) = default;

    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};

    std::optional<RaycastHit> cast(const Ray& ray, float castRadius, float maxDistance) const override;
};

}  // namespace morvane
