/*
 * Casts a world ray at each eligible renderer's mesh and keeps the hit nearest along the ray.
 * cast() first drops entries of destroyed meshes, then has sync() bring the kernel copy and its
 * tree in line with the mesh, takes the ray into mesh space and measures the hit back in world
 * space. The cache is keyed by mesh address, so renderers that share a mesh share one tree, and a
 * slot left in it must hold a complete entry.
 */
#include "viewport/MeshRaycaster.h"

#include "kernel/DMesh3.h"
#include "kernel/DMeshAABBTree3.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/Node.h"

#include <cmath>
#include <span>
#include <vector>

namespace morvane {
namespace {

// Past this share of moved vertices a full parallel refit beats the per-vertex one.
constexpr std::size_t kFullRefitShare = 8;

Vector3d toKernel(Vector3 v) { return {double(v.x), double(v.y), double(v.z)}; }
Vector3 fromKernel(const Vector3d& v) { return {float(v.x), float(v.y), float(v.z)}; }

// Order counts too: reordered triangles read as a change, which keeps the hit's triangle number
// valid for the live mesh.
bool sameTriangles(const DMesh3& dmesh, std::span<const std::uint32_t> indices) {
    const std::span<const std::int32_t> stored = dmesh.triangleBuffer();
    if (stored.size() != indices.size()) return false;
    for (std::size_t i = 0; i < indices.size(); ++i)
        if (std::uint32_t(stored[i]) != indices[i]) return false;
    return true;
}

}  // namespace

struct MeshRaycaster::Entry {
    // Weak, so the cache never keeps a mesh alive; its expiry is what marks the entry for removal.
    std::weak_ptr<Mesh> mesh;
    // The tree points into the kernel mesh, so both live here, the mesh at a fixed address.
    std::unique_ptr<DMesh3> dmesh;
    // Declared after the kernel mesh so that it is destroyed first.
    std::unique_ptr<DMeshAABBTree3> tree;
};

MeshRaycaster::MeshRaycaster() = default;
MeshRaycaster::~MeshRaycaster() = default;

// Dereferences each slot, so a null one must not stay in the cache between casts.
void MeshRaycaster::forgetDeadMeshes() {
    std::erase_if(cache_, [](const auto& item) { return item.second->mesh.expired(); });
}

MeshRaycaster::Entry* MeshRaycaster::sync(const std::shared_ptr<Mesh>& mesh) {
    const std::span<const Vector3> vertices = mesh->vertices();
    const std::span<const std::uint32_t> indices = mesh->indices();
    std::unique_ptr<Entry>& slot = cache_[mesh.get()];
    if (slot && std::size_t(slot->dmesh->vertexCount()) == vertices.size() && sameTriangles(*slot->dmesh, indices)) {
        std::vector<std::int32_t> moved;
        for (std::size_t v = 0; v < vertices.size(); ++v) {
            const Vector3d p = toKernel(vertices[v]);
            const Vector3d old = slot->dmesh->vertex(int(v));
            // Widening float to double is exact, so plain comparison finds each changed coordinate
            // without a tolerance.
            if (p.x != old.x || p.y != old.y || p.z != old.z) {
                slot->dmesh->setVertex(int(v), p);
                moved.push_back(std::int32_t(v));
            }
        }
        if (moved.empty()) return slot.get();
        // With 80 vertices, 10 moved ones (80 > 80 is false) take the per-vertex refit and 11 take
        // the full one.
        if (moved.size() * kFullRefitShare > vertices.size()) {
            slot->tree->refitAll();
            return slot.get();
        }
        // Moved vertices of a mesh with non-finite positions are refused: rebuild below.
        if (slot->tree->refit(moved)) return slot.get();
    }

    slot.reset();
    std::vector<Vector3d> positions(vertices.size());
    for (std::size_t v = 0; v < vertices.size(); ++v) positions[v] = toKernel(vertices[v]);
    std::vector<std::int32_t> triangles(indices.begin(), indices.end());
    KernelResult<DMesh3> dmesh = DMesh3::fromArrays(positions, triangles);
    if (!dmesh) {
        // slot refers into the cache and dangles after this, so return at once. The mesh is tried
        // afresh at the next cast.
        cache_.erase(mesh.get());
        return nullptr;
    }
    auto entry = std::make_unique<Entry>();
    entry->mesh = mesh;
    entry->dmesh = std::make_unique<DMesh3>(std::move(dmesh).value());
    KernelResult<DMeshAABBTree3> tree = DMeshAABBTree3::build(*entry->dmesh);
    if (!tree) {
        cache_.erase(mesh.get());
        return nullptr;
    }
    entry->tree = std::make_unique<DMeshAABBTree3>(std::move(tree).value());
    ++builds_;
    slot = std::move(entry);
    return slot.get();
}

std::optional<MeshRaycaster::Hit> MeshRaycaster::cast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    forgetDeadMeshes();
    std::optional<Hit> best;
    for (MeshRenderer* renderer : MeshRenderer::live()) {
        Node& node = renderer->node();
        const std::shared_ptr<Mesh>& mesh = renderer->mesh();
        if (!(layerMask & layerBit(node.layer())) || !mesh || mesh->topology() != MeshTopology::Triangles ||
            !mesh->drawable())
            continue;
        Entry* entry = sync(mesh);
        if (!entry) continue;
        // Cast in the mesh's own space, then measure the hit in world units.
        const Matrix4x4& toWorld = renderer->transform().localToWorldMatrix();
        const Matrix4x4 toLocal = toWorld.inverse();
        // The direction goes through without translation but takes on the node's scale, so
        // distances in mesh space cannot be compared between renderers.
        const Ray3d local{toKernel(toLocal.MultiplyPoint3x4(ray.origin)), toKernel(toLocal.MultiplyVector(ray.direction))};
        const std::optional<TriangleRayHit> hit = entry->tree->findNearestHitTriangle(local);
        if (!hit) continue;
        const Vector3 point = toWorld.MultiplyPoint3x4(fromKernel(hit->point));
        const float distance = Vector3::Dot(point - ray.origin, ray.direction);
        // Equal distances keep the renderer met first. The finite test is needed because
        // comparisons with NaN are false and would let it through.
        if (!std::isfinite(distance) || distance > maxDistance || (best && distance >= best->distance)) continue;
        best = Hit{&node, distance, point, hit->triangle};
    }
    return best;
}

}  // namespace morvane
