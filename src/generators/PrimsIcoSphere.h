#pragma once
// Prims::IcoSphere: an icosahedron whose faces are split by four recursionLevel times, every new
// vertex pushed onto the sphere: 10 * 4^L + 2 vertices and 20 * 4^L triangles.

#include "generators/Prims.h"

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace morvane {

class Material;
class Node;

class Prims::IcoSphere {
public:
    IcoSphere() = delete;

    // One face as three vertex indices.
    struct TriangleIndices {
        std::int32_t v1 = 0;
        std::int32_t v2 = 0;
        std::int32_t v3 = 0;
    };

    // Edge midpoints by edge: key (smaller index << 32) + larger index, so both directions of
    // an edge find the same vertex.
    using MidpointCache = std::unordered_map<std::int64_t, std::int32_t>;

    // Levels above this are lowered to it (655,362 vertices); 0 or less gives the icosahedron.
    static constexpr int kMaxRecursionLevel = 8;

    // Node "Sphere" at `position`, radius `radius` round it, its material copy tinted `colour`.
    // Normals point out along the radius; uvs are spherical (u = 0.5 - atan2(z, x) / 2pi,
    // v = 0.5 - asin(y) / pi of the unit direction).
    static Node& Create(Vector3 position, int recursionLevel, float radius, const Material& material,
                        const Color& colour);

    // Index of the vertex halfway along edge (p1, p2) on the sphere: the cached one, or a new
    // vertex appended to `vertices` at the normalised midpoint times `radius` (the origin when
    // the midpoint is too short to normalise).
    static std::int32_t getMiddlePoint(std::int32_t p1, std::int32_t p2, std::vector<Vector3>& vertices,
                                       MidpointCache& cache, float radius);
};

}  // namespace morvane
