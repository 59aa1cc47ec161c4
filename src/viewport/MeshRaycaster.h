#pragma once
// Nearest hit of a world ray against the triangle meshes that live mesh renderers draw on the
// given layers, exact per triangle, through one bounding-volume tree of the geometry kernel per
// mesh. Trees are cached per mesh and brought up to date at each cast: kept when nothing
// changed, refitted when only positions moved, rebuilt when the vertex count or the triangles
// changed. A mesh the kernel refuses (non-finite positions) is never hit. Main thread only.

#include "platform/base/Ray.h"
#include "platform/base/Vector3.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

namespace morvane {

class Mesh;
class Node;

class MeshRaycaster {
public:
    struct Hit {
        Node* node = nullptr;
        float distance = 0.0f;  // world units along the ray
        Vector3 point;
        int triangle = -1;
    };

    MeshRaycaster();
    ~MeshRaycaster();
    MeshRaycaster(const MeshRaycaster&) = delete;
    MeshRaycaster& operator=(const MeshRaycaster&) = delete;

    /// Nearest hit within maxDistance of renderers whose node layer is in `layerMask`.
    std::optional<Hit> cast(const Ray& ray, float maxDistance, std::uint32_t layerMask);

    /// Meshes with a tree in the cache.
    std::size_t cachedMeshes() const { return cache_.size(); }
    /// Trees built (not refitted) since construction.
    int treeBuilds() const { return builds_; }

private:
    struct Entry;
    /// The entry of `mesh`, synchronised with it; null when the kernel refuses the mesh.
    Entry* sync(const std::shared_ptr<Mesh>& mesh);
    void forgetDeadMeshes();

    std::unordered_map<const Mesh*, std::unique_ptr<Entry>> cache_;
    int builds_ = 0;
};

}  // namespace morvane
