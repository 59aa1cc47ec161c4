/*
 * Keeps a line mesh in step with the triangles of the parent node's mesh. The late update compares
 * the global switch with this object's state, then the parent's mesh with what was recorded at the
 * last build, and rebuilds on a difference. Every rebuild goes through build_mesh, which does
 * nothing while the overlay is off or there is no line mesh.
 */
#include "viewport/wireframe/WireframeController.h"

#include "core/ObjectsManager.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/UpdateOrder.h"

namespace morvane {

int WireframeController::lateUpdateOrder() const { return UpdateOrder::Renderer - 1; }

void WireframeController::awake() {
    meshRenderer = node().getComponent<MeshRenderer>();
    if (MeshRenderer* renderer = meshRenderer.get()) {
        mesh = renderer->mesh();
        renderer->setEnabled(active);
    }
}

void WireframeController::onEnable() { build_mesh(); }

std::shared_ptr<Mesh> WireframeController::parentMesh() const {
    const Node* parent = node().parent();
    const MeshRenderer* renderer = parent ? parent->getComponent<MeshRenderer>() : nullptr;
    return renderer ? renderer->mesh() : nullptr;
}

bool WireframeController::parentChanged() const {
    const std::shared_ptr<Mesh> current = parentMesh();
    // Another mesh object counts as a change, and so does the same one under a new name or with a
    // new index version. No parent mesh, before and now, counts as unchanged.
    if (current != object_mesh) return true;
    return current && (current->name() != mesh_id || current->indicesVersion() != builtIndicesVersion_);
}

void WireframeController::build_mesh() {
    if (!active || !mesh) return;
    object_mesh = parentMesh();
    mesh->clear();
    mesh->shareVertices(object_mesh);
    if (!object_mesh || object_mesh->topology() != MeshTopology::Triangles) {
        // Recorded even though no lines are built, so that parentChanged doesn't ask for a rebuild
        // each frame.
        mesh_id = object_mesh ? object_mesh->name() : std::string();
        builtIndicesVersion_ = object_mesh ? object_mesh->indicesVersion() : 0;
        return;
    }
    const std::span<const std::uint32_t> tris = object_mesh->indices();
    lines_indexes.clear();
    // Three indices per triangle become six, two for each edge.
    lines_indexes.reserve(tris.size() * 2);
    // The bound drops an incomplete triangle at the end. Triangle (4, 5, 6) yields 4, 5, 5, 6, 6,
    // 4.
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        const std::uint32_t a = tris[t], b = tris[t + 1], c = tris[t + 2];
        lines_indexes.insert(lines_indexes.end(), {a, b, b, c, c, a});
    }
    mesh->setIndices(lines_indexes, MeshTopology::Lines);
    lines_indexes.clear();
    // Clearing alone would keep the capacity, which grows with the mesh.
    lines_indexes.shrink_to_fit();
    mesh_id = object_mesh->name();
    builtIndicesVersion_ = object_mesh->indicesVersion();
}

void WireframeController::change_state() {
    if (MeshRenderer* renderer = meshRenderer.get()) renderer->setEnabled(active);
    if (active)
        build_mesh();
    else if (mesh) {
        // Off: let go of the parent's mesh and the index list.
        mesh->clear();
        mesh->shareVertices(nullptr);
        // Dropping this reference keeps a hidden overlay from holding the parent's mesh in memory.
        object_mesh.reset();
    }
}

void WireframeController::lateUpdate() {
    if (debug_rebuild) {
        debug_rebuild = false;
        build_mesh();
    }
    if (active != ObjectsManager::wireframe_on) {
        active = ObjectsManager::wireframe_on;
        change_state();
    }
    // Comes after the switch, so an overlay just turned on has already been built and isn't built
    // twice.
    if (active && parentChanged()) build_mesh();
}

}  // namespace morvane
