#pragma once
// Ray and sphere casts against the live colliders whose node layer is in a layer mask; the
// nearest hit wins.

#include "platform/base/Ray.h"
#include "platform/physics/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace morvane {

// Every layer but 2, the layer of nodes that casts ignore.
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Nothing for a zero direction, a distance that is not positive, or no hit.
    static std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kInfinity,
                                             std::uint32_t layerMask = kDefaultRaycastLayers);
    // A sphere of `radius` (negative counts as 0) swept along the ray; the distance is how far its
    // centre moved, the point where it touched.
    static std::optional<RaycastHit> sphereCast(const Ray& ray, float radius, float maxDistance = kInfinity,
                                                std::uint32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace morvane
