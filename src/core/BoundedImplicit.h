#pragma once
// The implicit surface a metaball object contributes: a scalar field over world space, negative
// inside, with finite support. The mesh operations build it from the object's mesh with the
// geometry kernel (signed distance grid, trilinear interpolation) and register the builder in
// ObjectsManager::Objects::Metaball_params::meshToImplicitF.

#include "platform/base/Bounds.h"
#include "platform/base/Vector3.h"

#include <cstdint>
#include <vector>

namespace morvane {

class BoundedImplicit {
public:
    virtual ~BoundedImplicit() = default;
    virtual float Value(Vector3 point) const = 0;
    virtual Bounds bounds() const = 0;
};

/// A mesh taken to world space: the input of the metaball implicit.
struct WorldMesh {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> triangles;
};

}  // namespace morvane
