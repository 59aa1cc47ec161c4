#pragma once
// The triangles of a mesh, placed by the node, searched through a bounding-volume tree. The tree
// is built when the mesh is given: after the mesh changes, give it again. Copies made from
// templates share the tree.

#include "platform/gfx/Mesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/TriangleBvh.h"
#include "platform/scene/Cloneable.h"

#include <memory>

namespace morvane {

class MeshCollider : public Cloneable<MeshCollider, Collider> {
public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<Mesh> mesh) { setSharedMesh(std::move(mesh)); }
    MeshCollider(const MeshCollider&) = default;

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    // Builds the tree from the mesh's current triangles (none for a line mesh or null).
    void setSharedMesh(std::shared_ptr<Mesh> mesh);

    std::optional<RaycastHit> cast(const Ray& ray, float castRadius, float maxDistance) const override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<const TriangleBvh> tree_;
};

}  // namespace morvane
