// The record's side of the undo history: recording snapshots onto its track and restoring them.

#include "core/Objects.h"

#include "core/CallHook.h"
#include "core/RedrawRequest.h"
#include "core/meshData.h"
#include "platform/base/Log.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/Node.h"

#include <cassert>
#include <cstring>
#include <utility>

namespace morvane {
namespace {

/// Every index of the pages of `triangles` that are not shared with `trusted` names a vertex.
bool trianglesValid(const PagedArray<std::uint32_t>& triangles, std::size_t vertexCount,
                    const PagedArray<std::uint32_t>* trusted) {
    // Indices come in threes, so a remainder means an incomplete triangle.
    if (triangles.size() % 3 != 0) return false;
    for (std::size_t p = 0; p < triangles.pageCount(); ++p) {
        // Skipping a shared page is valid only if the trusted array was checked against the same
        // vertex count; the caller has to see to that.
        if (trusted && triangles.sharesPage(*trusted, p)) continue;
        for (const std::uint32_t index : *triangles.page(p))
            if (index >= vertexCount) return false;
    }
    return true;
}

/// Calls write(first, values) for each page of `snapshot` whose bytes differ from `current`
/// (of the same size); tells whether any did.
template <class T, class Write>
bool writeDifferingPages(std::span<const T> current, const PagedArray<T>& snapshot, Write&& write) {
    assert(current.size() == snapshot.size());
    bool any = false;
    for (std::size_t p = 0; p < snapshot.pageCount(); ++p) {
        const std::vector<T>& page = *snapshot.page(p);
        const std::size_t first = p * kSnapshotPageSize;
        // Compares bytes, not values, so 0.0 and -0.0 count as different. That costs a needless
        // write at worst; a real change is not missed. The page's own size is used because the
        // last page may be shorter.
        if (std::memcmp(current.data() + first, page.data(), page.size() * sizeof(T)) == 0) continue;
        write(first, std::span<const T>(page));
        any = true;
    }
    return any;
}

// Sizes are compared first, since the page walk expects equal ones. The walk then runs with a
// write that does nothing.
template <class T>
bool sameValues(std::span<const T> current, const PagedArray<T>& snapshot) {
    return current.size() == snapshot.size() &&
           !writeDifferingPages(current, snapshot, [](std::size_t, std::span<const T>) {});
}

}  // namespace

std::shared_ptr<ObjectsManager::meshData> ObjectsManager::Objects::captureSnapshot(int kind, bool vertsOnly,
                                                                                  const ChangedVertices* changed,
                                                                                  std::string* error) {
    // The base is the snapshot of the present state, whose unchanged pages the new one can share.
    // A released one no longer has contents to compare with.
    const bool hasBase = dataTrackIndex >= 0 && dataTrackIndex < int(dataTrack.size()) &&
                         !dataTrack[std::size_t(dataTrackIndex)]->released;
    const meshData* base = hasBase ? dataTrack[std::size_t(dataTrackIndex)].get() : nullptr;
    // Taken out of the record whether it fits or not, so it is used once at most and cannot turn
    // up in a later step.
    std::shared_ptr<meshData> prepared = std::exchange(preparedCreation_, nullptr);
    // Prepared arrays stand in for a capture only in a creation snapshot without a base, and only
    // if their vertex and index counts match the mesh.
    const bool preparedFits = prepared && kind == 2 && !base && prepared->verts.size() == mesh->vertexCount() &&
                              prepared->tris.size() == mesh->indices().size();
    std::shared_ptr<meshData> snapshot =
        preparedFits ? std::move(prepared) : captureArrays(*mesh, glossiness, metalness, base, changed, error);
    if (!snapshot) return nullptr;
    snapshot->Object = this;
    // Copies the flag as it is now, so a caller recording a deletion has to set it beforehand.
    snapshot->delete_ = deleted;
    snapshot->meshDataOrTransform = kind;
    snapshot->vertsOnly = vertsOnly;
    snapshot->scale = scale;
    snapshot->position = position;
    snapshot->rotation = rotation;
    snapshot->subdivisions = subdivisions;
    return snapshot;
}

// Builds the array part of a snapshot, or returns null and writes the reason through error, which
// must not be null.
std::shared_ptr<ObjectsManager::meshData> ObjectsManager::Objects::captureArrays(
    const Mesh& mesh, std::span<const float> glossiness, std::span<const float> metalness, const meshData* base,
    const ChangedVertices* changed, std::string* error) {
    const std::size_t n = mesh.vertexCount();
    if (mesh.topology() != MeshTopology::Triangles) {
        *error = "the mesh is not made of triangles";
        return nullptr;
    }
    if (glossiness.size() != n || metalness.size() != n) {
        *error = "gloss and metalness do not match the " + std::to_string(n) + " vertices";
        return nullptr;
    }
    const bool sameVertexCount = base && base->verts.size() == n;
    // The hint holds only against a base of the same shape; otherwise everything is compared.
    const bool hinted = changed && sameVertexCount && base->tris.size() == mesh.indices().size() &&
                        base->uvs.size() == mesh.uv().size() && base->colors.size() == mesh.colors().size();
    const ChangedVertices* hint = hinted ? changed : nullptr;

    auto snapshot = std::make_shared<meshData>();
    snapshot->verts = PagedArray<Vector3>::capture(mesh.vertices(), base ? &base->verts : nullptr, hint);
    snapshot->colors = PagedArray<Color>::capture(mesh.colors(), base ? &base->colors : nullptr, hint);
    snapshot->glossiness_ = PagedArray<float>::capture(glossiness, base ? &base->glossiness_ : nullptr, hint);
    snapshot->metalness_ = PagedArray<float>::capture(metalness, base ? &base->metalness_ : nullptr, hint);
    // Under the hint, triangles and texture coordinates are taken from the base without comparing
    // them. A caller that passes changed vertices therefore promises that neither has changed;
    // equal sizes alone do not show it.
    if (hinted) {
        snapshot->tris = base->tris;
        snapshot->uvs = base->uvs;
    } else {
        snapshot->tris = PagedArray<std::uint32_t>::capture(mesh.indices(), base ? &base->tris : nullptr);
        snapshot->uvs = PagedArray<Vector2>::capture(mesh.uv(), base ? &base->uvs : nullptr);
        // Pages shared with a base of the same vertex count were checked when it was recorded.
        if (!trianglesValid(snapshot->tris, n, sameVertexCount ? &base->tris : nullptr)) {
            *error = "a triangle names a vertex the mesh does not have";
            return nullptr;
        }
    }
    return snapshot;
}

// Records the present state in the global history and on the record's own track; both hold the
// same snapshot. When the capture fails, it logs and returns false before either is touched.
bool ObjectsManager::Objects::newMeshData(int meshDataOrTransform, bool vertsOnly, std::string_view operation_name,
                                          bool add_data_to_current_stack, const ChangedVertices* changed) {
    std::string error;
    std::shared_ptr<meshData> snapshot = captureSnapshot(meshDataOrTransform, vertsOnly, changed, &error);
    if (!snapshot) {
        Log::error("undo step of " + name() + " not recorded: " + error);
        return false;
    }
    ObjectsManager* manager = ObjectsManager::dis;
    if (manager) {
        Objects* self = this;
        // Runs before the track is extended, because dropping undone steps shortens this track and
        // resets dataTrackIndex. The selection from before the step is passed along so that undo
        // can return to it.
        manager->addData(std::span(&snapshot, 1), std::span(&self, 1), this, manager->currentObject,
                         add_data_to_current_stack);
    }
    ++mesh_id;
    mesh->setName(std::to_string(mesh_id));
    // The track beyond the present state belongs to undone steps, which addData has just dropped.
    dataTrack.resize(std::size_t(dataTrackIndex + 1));
    dataTrack.push_back(std::move(snapshot));
    ++dataTrackIndex;
    const int limit = manager ? manager->undoLimit() : ObjectsManager::kDefaultUndoLimit;
    // The track holds one snapshot more than the limit, for the state before the first change.
    // With a limit of 50, index 51 drops the front and leaves 51 snapshots with the index at 50.
    if (dataTrackIndex > limit) {
        // Released explicitly, because a step of the global history may still hold the same
        // snapshot and keep its memory alive.
        dataTrack.front()->release();
        dataTrack.erase(dataTrack.begin());
        --dataTrackIndex;
    }
    if (manager) manager->undoRedo(0);
    onChange.invoke(true);
    if (manager) manager->notifyOthers();
    return true;
}

// Does nothing at index 0; hiding an object whose creation is undone is left to undoStep.
void ObjectsManager::Objects::Undo() {
    if (dataTrackIndex <= 0) return;
    --dataTrackIndex;
    // Set before setData, so listeners it notifies can already read the direction.
    isUndo = true;
    setData();
    if (ObjectsManager::dis) callHook(ObjectsManager::dis->hooks.actionTaken);
    RedrawRequest::render();
}

void ObjectsManager::Objects::Redo() {
    if (!canRedo()) return;
    ++dataTrackIndex;
    isUndo = false;
    setData();
    if (ObjectsManager::dis) callHook(ObjectsManager::dis->hooks.actionTaken);
    RedrawRequest::render();
}

// Applies the snapshot at dataTrackIndex to the mesh, the paint, the node and the flags. It does
// not move the index; Undo and Redo do that first.
bool ObjectsManager::Objects::setData() {
    if (dataTrackIndex < 0 || dataTrackIndex >= int(dataTrack.size())) return false;
    const meshData& snapshot = *dataTrack[std::size_t(dataTrackIndex)];
    if (snapshot.released) {
        Log::error("undo snapshot of " + name() + " was released; the object is left as it is");
        return false;
    }
    ++mesh_id;
    mesh->setName(std::to_string(mesh_id));
    // Only what differs is written: rewriting a large mesh whole would also cost it its
    // adjacency, and the neighbour table its rebuild.
    const bool sameTopology =
        mesh->vertexCount() == snapshot.verts.size() && sameValues(mesh->indices(), snapshot.tris);
    // Stays true on the path that rewrites the whole mesh, so the normals are rebuilt there in any
    // case.
    bool moved = true;
    if (sameTopology) {
        moved = writeDifferingPages(mesh->vertices(), snapshot.verts, [&](std::size_t first, std::span<const Vector3> v) {
            mesh->setVertices(first, v);
        });
        // The page comparison needs equal sizes. If the mesh has a different number of colours
        // than the snapshot, none for example, the array is replaced whole.
        if (mesh->colors().size() == snapshot.colors.size())
            writeDifferingPages(mesh->colors(), snapshot.colors, [&](std::size_t first, std::span<const Color> c) {
                mesh->setColors(first, c);
            });
        else
            mesh->setColors(snapshot.colors.toVector());
        if (!sameValues(mesh->uv(), snapshot.uvs)) mesh->setUv(snapshot.uvs.toVector());
    } else {
        // Vertices go in before the triangles that refer to them, after the old arrays have been
        // cleared.
        mesh->clear();
        mesh->setVertices(snapshot.verts.toVector());
        mesh->setTriangles(snapshot.tris.toVector());
        mesh->setColors(snapshot.colors.toVector());
        mesh->setUv(snapshot.uvs.toVector());
    }
    const bool samePaint = sameTopology && mesh->uv2().size() == mesh->vertexCount() &&
                           sameValues(std::span<const float>(glossiness), snapshot.glossiness_) &&
                           sameValues(std::span<const float>(metalness), snapshot.metalness_);
    if (!samePaint) {
        glossiness = snapshot.glossiness_.toVector();
        metalness = snapshot.metalness_.toVector();
        update_gloss_metal();
    }
    subdivisions = snapshot.subdivisions;
    // Snapshots hold no normals, so they are computed again, but only when vertices changed;
    // undoing a pure colour stroke skips this.
    if (moved) mesh->recalculateNormals();
    // The neighbour table depends on the triangles, not on positions, so moving vertices alone
    // does not require a rebuild.
    if (!sameTopology || vertices_neighbors.count.size() != mesh->vertexCount()) update_vertices_neighbors();

    if (meshRenderer) meshRenderer->setMaterial(material);
    if (mirror_node)
        if (auto* mirrorRenderer = mirror_node->getComponent<MeshRenderer>()) mirrorRenderer->setMaterial(material);

    scale = snapshot.scale;
    position = snapshot.position;
    rotation = snapshot.rotation;
    if (node) {
        Transform& transform = node->transform();
        // The snapshot's pose goes to both the record and the node, so the next capture, which
        // reads the record, agrees with what is on screen.
        transform.setPosition(position);
        transform.setLocalScale(scale);
        transform.setEulerAngles(rotation);
    }

    // Undoing a deletion arrives here with the flag false and shows the object again. As active is
    // not part of the snapshot, an object the user has hidden stays hidden.
    deleted = snapshot.delete_;
    if (node) {
        if (deleted) node->setActive(false);
        else if (node->activeSelf() != active) node->setActive(active);
    }
    ObjectsManager* manager = ObjectsManager::dis;
    if (mirrorAxes >= 0) {
        // The mirrored copy follows the node's visibility, so this has to come after the node was
        // switched.
        if (mirror_node && node) mirror_node->setActive(node->activeSelf());
        if (manager) callHook(manager->hooks.mirrorPlaceCurrent);
    }
    // Listeners run last, when mesh, pose and flags already agree.
    onChange.invoke(true);
    if (manager) manager->notifyOthers();
    return true;
}

void ObjectsManager::Objects::clearePreviousMeshData() {
    // If recording fails, the track is left alone, since the lines below would otherwise keep an
    // older state as the new start.
    if (!newMeshData(2, false, "", false)) return;
    // Keeps just the snapshot recorded above: a track of four grows to five and shrinks to one.
    // Being of kind 2, it then counts as the object's creation snapshot.
    dataTrack.erase(dataTrack.begin(), dataTrack.end() - 1);
    dataTrackIndex = 0;
}

}  // namespace morvane
