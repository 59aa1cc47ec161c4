/*
 * Applies slider deformations to the current object while the slider is dragged. The first value
 * of a drag copies the mesh; each value then goes through deform, which starts again from that
 * copy, runs the step of the chosen slider and writes positions and normals to the live mesh.
 * apply compares the live mesh with the copy, drops the copy and records the change. The object is
 * looked up again by id on each call, because it can vanish during the drag.
 */
#include "meshops/Deformations.h"

#include "core/Inputs.h"
#include "core/Objects.h"
#include "core/RedrawRequest.h"
#include "meshops/MeshWriteBack.h"
#include "platform/gfx/Mesh.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace morvane {

Deformations::Deformations() { instance = this; }

Deformations::~Deformations() {
    // A newer instance may have taken over the pointer; it must not be cleared then.
    if (instance == this) instance = nullptr;
}

void Deformations::update() {
    // Only the flag falls on release. The snapshot stays, because apply still needs it.
    if (Inputs::up) deforming = false;
}

Deformations::Objects* Deformations::target() const {
    ObjectsManager* manager = ObjectsManager::dis;
    Objects* record = manager ? manager->get_object_by_id(object_) : nullptr;
    // A replaced mesh or a changed vertex count makes the snapshot useless: its positions and
    // triangles would no longer match by index.
    if (!record || record->deleted || !record->mesh || record->mesh_id != meshId_ ||
        record->mesh->vertexCount() != old_verts.size())
        return nullptr;
    return record;
}

void Deformations::setup() {
    clear();
    ObjectsManager* manager = ObjectsManager::dis;
    const Objects* record = manager ? manager->currentObject : nullptr;
    if (!record || record->deleted || !record->mesh || record->object_type != ObjectsManager::Object_type::topology)
        return;
    const Mesh& mesh = *record->mesh;
    object_ = record->id;
    meshId_ = record->mesh_id;
    old_verts.assign(mesh.vertices().begin(), mesh.vertices().end());
    old_normals.assign(mesh.normals().begin(), mesh.normals().end());
    old_colors.assign(mesh.colors().begin(), mesh.colors().end());
    new_tris.assign(mesh.indices().begin(), mesh.indices().end());
}

void Deformations::clear() {
    object_ = -1;
    meshId_ = -1;
    old_verts.clear();
    old_normals.clear();
    old_colors.clear();
    new_tris.clear();
}

float Deformations::weight(std::size_t i) const {
    // A vertex without a stored colour counts as unmasked and moves fully.
    return i < old_colors.size() ? std::clamp(old_colors[i].a, 0.0f, 1.0f) : 1.0f;
}

void Deformations::deform(float value, const std::function<void(std::vector<Vector3>&, Objects&)>& step) {
    if (Inputs::up) return;
    // If no snapshot can be taken, deforming stays false and the next value tries again.
    if (!deforming) setup();
    Objects* record = target();
    if (!record) return;
    deforming = true;
    Mesh& mesh = *record->mesh;
    if (value == 0.0f) {
        // Exactly the shape the drag began with, normals included.
        mesh.setVertices(old_verts);
        if (old_normals.size() == old_verts.size()) mesh.setNormals(old_normals);
        else mesh.recalculateNormals();
    } else {
        // Works on a copy, so successive values do not add up: 0.2 followed by 0.3 gives the shape
        // for 0.3, not 0.5.
        std::vector<Vector3> new_verts = old_verts;
        step(new_verts, *record);
        mesh.setVertices(new_verts);
        mesh.recalculateNormals();
    }
    mesh.recalculateBounds();
    RedrawRequest::render();
}

void Deformations::smooth(float value) {
    deform(value, [this, value](std::vector<Vector3>& verts, Objects& record) {
        if (record.vertices_neighbors.count.size() != verts.size()) record.update_vertices_neighbors();
        const auto& table = record.vertices_neighbors.indexs;
        // In index order and in place: later vertices see the smoothed earlier ones.
        for (std::size_t i = 0; i < verts.size() && i < table.size(); ++i) {
            Vector3 sum = verts[i];
            float n = 1.0f;
            for (int start : table[i]) {
                // table[i] lists where each triangle around vertex i begins in new_tris; entries
                // without three whole corners there are skipped.
                if (start < 0 || std::size_t(start) + 2 >= new_tris.size()) continue;
                for (int corner = 0; corner < 3; ++corner) {
                    const std::uint32_t j = new_tris[std::size_t(start) + corner];
                    if (j == i || j >= verts.size()) continue;
                    // A neighbour is added once per shared triangle. Inside a closed fan of 6
                    // triangles each of the 6 neighbours counts twice, so n ends at 1 + 12 = 13.
                    sum = sum + verts[j];
                    n += 1.0f;
                }
            }
            // The sign of value is dropped: -0.5 with a mask weight of 0.4 moves the vertex 0.2 of
            // the way to the mean.
            const float w = std::clamp(weight(i) * std::abs(value), 0.0f, 1.0f);
            verts[i] = verts[i] + (sum / n - verts[i]) * w;
        }
    });
}

void Deformations::inflate(float value) {
    deform(value, [this, value](std::vector<Vector3>& verts, Objects&) {
        // Without one normal per vertex the positions stay as they were.
        const bool normals = old_normals.size() == verts.size();
        for (std::size_t i = 0; normals && i < verts.size(); ++i) verts[i] = old_verts[i] + old_normals[i] * (value * weight(i));
    });
}

void Deformations::scale(float value) {
    deform(value, [this, value](std::vector<Vector3>& verts, Objects&) {
        // Scales about the mesh's own origin, not its centre: value 0.5 at weight 0.5 takes a
        // coordinate of 2 to 2.5.
        for (std::size_t i = 0; i < verts.size(); ++i) verts[i] = old_verts[i] * (1.0f + value * weight(i));
    });
}

void Deformations::apply(float) {
    deforming = false;
    Objects* record = target();
    // Must be decided before clear, which empties the old positions. The comparison is exact, so
    // the smallest movement counts as a change.
    const bool moved = record && !std::ranges::equal(record->mesh->vertices(), std::span<const Vector3>(old_verts));
    clear();
    if (!moved) return;
    record->mesh->recalculateNormals();
    record->mesh->recalculateBounds();
    // The step goes to the object the drag started on, whichever is current now.
    MeshWriteBack::recordChange(*record);
}

}  // namespace morvane
