#pragma once
// A shape at its node that physics casts can hit. Casts that start inside (or, for spheres,
// overlapping) a collider do not hit it; mesh colliders are hit from the front of their triangles
// only, as the renderer shows them.

#include "platform/base/Ray.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Component.h"

#include <optional>
#include <span>

namespace morvane {

class Collider : public Component {
public:
    ~Collider() override;

    // The first contact of a sphere of `radius` (0: the ray itself) moving along the world ray
    // within maxDistance; node and collider are left for the caller.
    virtual std::optional<RaycastHit> cast(const Ray& ray, float radius, float maxDistance) const = 0;

    // Colliders that are active and enabled.
    static std::span<Collider* const> live();

protected:
    Collider() = default;
    Collider(const Collider& other) : Component(other) {}
    void onEnable() override;
    void onDisable() override;
};

}  // namespace morvane
