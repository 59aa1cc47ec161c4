// The object section's transform commands on the current object: the three transform fields,
// the resets, baking the scale or rotation into the vertices, moving the pivot and flipping.

#include "meshops/MeshManager.h"

#include "core/Objects.h"
#include "core/RedrawRequest.h"
#include "core/popMessage.h"
#include "meshops/MeshOpsText.h"
#include "meshops/MeshWriteBack.h"
#include "platform/base/Quaternion.h"
#include "platform/gfx/Mesh.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"

#include <cmath>
#include <utility>
#include <vector>

namespace morvane {
namespace {

using Objects = ObjectsManager::Objects;

// The field may be gone or never set; it is then skipped and the object is not affected.
void show(const Handle<Input3>& field, Vector3 v) {
    if (Input3* f = field.get()) f->setValues(v.x, v.y, v.z);
}

std::vector<Vector3> verticesOf(const Mesh& mesh) { return {mesh.vertices().begin(), mesh.vertices().end()}; }

// The vertices go in first because normals and bounds are both computed from them.
void writeVertices(Mesh& mesh, std::span<const Vector3> vertices) {
    mesh.setVertices(vertices);
    mesh.recalculateNormals();
    mesh.recalculateBounds();
}

// Swaps the first and third corner of every triangle.
void reverseWinding(Mesh& mesh) {
    std::vector<std::uint32_t> triangles(mesh.indices().begin(), mesh.indices().end());
    // Corners 0, 1, 2 become 2, 1, 0, which turns the face over while the middle corner stays. The
    // bound t + 2 leaves an incomplete group at the end untouched.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) std::swap(triangles[t], triangles[t + 2]);
    mesh.setTriangles(triangles);
}

// An exact comparison: scales that differ only by rounding already count as uneven.
bool uniform(Vector3 s) { return s.x == s.y && s.y == s.z; }

}  // namespace

// Returns null without a toast, so the commands below do nothing silently when no object with both
// node and mesh is current.
Objects* MeshManager::transformTarget() {
    ObjectsManager* manager = ObjectsManager::dis;
    Objects* record = manager ? manager->currentObject : nullptr;
    return record && record->node && record->mesh ? record : nullptr;
}

// For changes that did not come from the input fields: the state is recorded and the fields are
// then brought up to date. The node and the record must both hold the new values beforehand.
void MeshManager::placementChanged(Objects& record) {
    MeshWriteBack::recordChange(record);
    updateTransformInput();
}

void MeshManager::updateTransformInput() {
    const Objects* record = transformTarget();
    if (!record) return;
    const Transform& t = record->node->transform();
    // Position and angles are shown in world space, the scale relative to the parent.
    show(positionInput, t.position());
    show(scaleInput, t.localScale());
    show(rotationInput, t.eulerAngles());
}

void MeshManager::updatePos(float x, float y, float z) {
    Objects* record = transformTarget();
    if (!record) return;
    record->node->transform().setPosition({x, y, z});
    // The placement is kept twice, on the node and in the record. Both must be set before saving,
    // or the two would disagree.
    record->position = {x, y, z};
    saveState();
}

void MeshManager::updateScale(float x, float y, float z) {
    Objects* record = transformTarget();
    if (!record) return;
    // Signs are dropped, so -2 becomes 2, and the corrected numbers are written back so that the
    // field shows what was applied. Mirroring is done by flipMesh instead.
    const Vector3 scale{std::abs(x), std::abs(y), std::abs(z)};
    show(scaleInput, scale);
    record->node->transform().setLocalScale(scale);
    record->scale = scale;
    saveState();
}

void MeshManager::updateRotation(float x, float y, float z) {
    Objects* record = transformTarget();
    if (!record) return;
    Transform& t = record->node->transform();
    // Starting from identity makes the typed angles absolute. Without it, entering 30 twice would
    // turn the object by 60 degrees.
    t.setRotation(Quaternion::identity);
    t.Rotate({x, y, z});
    record->rotation = {x, y, z};
    saveState();
}

// Closes the three field edits. It does not refresh the input fields, which already show what the
// user typed.
void MeshManager::saveState() {
    Objects* record = transformTarget();
    if (!record) return;
    record->newMeshData(0, false, "", false);
    if (ObjectsManager::dis) ObjectsManager::dis->undoRedo(0);
    RedrawRequest::render();
}

void MeshManager::reset_position() {
    Objects* record = transformTarget();
    if (!record) return;
    record->node->transform().setPosition(Vector3::zero);
    record->position = Vector3::zero;
    placementChanged(*record);
}

void MeshManager::reset_scale() {
    Objects* record = transformTarget();
    if (!record) return;
    record->node->transform().setLocalScale(Vector3::one);
    record->scale = Vector3::one;
    placementChanged(*record);
}

void MeshManager::reset_rotation() {
    Objects* record = transformTarget();
    if (!record) return;
    record->node->transform().setRotation(Quaternion::identity);
    record->rotation = Vector3::zero;
    placementChanged(*record);
}

void MeshManager::apply_scale_to_mesh() {
    Objects* record = transformTarget();
    if (!record) return;
    const bool scale = apply_transform_scale, rotation = apply_transform_rotation;
    // Baking the rotation alone under an uneven scale changes the shape. With scale (2, 1, 1) and
    // a quarter turn about z, vertex (1, 0, 0) is shown at (0, 2, 0); baked, it becomes (0, 1, 0)
    // and the scale no longer stretches it. If no confirm callback is set, the bake goes ahead
    // unasked.
    if (rotation && !scale && !uniform(record->node->transform().localScale()) && confirm) {
        // The answer may come after the object or this manager is gone.
        confirm(MeshOpsText::fill("@meshops_bake_rotation_changes_shape", {}),
                [self = Handle<MeshManager>(this), node = record->node] {
                    // The answer applies only if the same node is still current; when another
                    // object has been selected meanwhile, nothing is baked.
                    Objects* now = transformTarget();
                    if (self && now && now->node == node) self->bakeTransform(*now, false, true);
                });
        return;
    }
    bakeTransform(*record, scale, rotation);
}

void MeshManager::bakeTransform(Objects& record, bool scale, bool rotation) {
    Transform& t = record.node->transform();
    std::vector<Vector3> vertices = verticesOf(*record.mesh);
    // Scale must come before rotation, the order in which the transform applies them. Each part
    // that is baked is then neutral on the node and in the record, so it does not act twice. The
    // position is never baked.
    if (scale) {
        const Vector3 s = t.localScale();
        for (Vector3& v : vertices) v = {v.x * s.x, v.y * s.y, v.z * s.z};
        t.setLocalScale(Vector3::one);
        record.scale = Vector3::one;
    }
    if (rotation) {
        const Quaternion r = t.rotation();
        for (Vector3& v : vertices) v = r * v;
        t.setRotation(Quaternion::identity);
        record.rotation = Vector3::zero;
    }
    writeVertices(*record.mesh, vertices);
    placementChanged(record);
    popMessage::show("@done");
}

// Moves the node's origin to pivot while the shape stays where it is. With a node at x = 5, a
// vertex at local x = 1 lies at world x = 6; after moving the pivot to 0 its local x is 6. No
// record is updated here, so callers set the position themselves.
void MeshManager::moveOrigin(Node& node, Mesh& mesh, Vector3 pivot) {
    Transform& t = node.transform();
    std::vector<Vector3> vertices = verticesOf(mesh);
    for (Vector3& v : vertices) v = t.TransformPoint(v);
    t.setPosition(pivot);
    // The same transform now has the new position, so this undoes the first loop relative to the
    // new origin. Setting the position earlier or later would shift the shape.
    for (Vector3& v : vertices) v = t.InverseTransformPoint(v);
    writeVertices(mesh, vertices);
}

void MeshManager::set_pivot_to_center() {
    Objects* record = transformTarget();
    // An empty mesh has no mean, and the division below would be by zero.
    if (!record || record->mesh->vertexCount() == 0) return;
    const Transform& t = record->node->transform();
    // Summed in double: a float sum of a million vertices drifts visibly.
    double x = 0, y = 0, z = 0;
    for (const Vector3& v : record->mesh->vertices()) {
        // The centre is the mean of the vertices, not the middle of the bounds, so dense areas
        // pull it: x values 0, 0, 0 and 8 give 2, not 4.
        const Vector3 w = t.TransformPoint(v);
        x += w.x;
        y += w.y;
        z += w.z;
    }
    const double n = double(record->mesh->vertexCount());
    const Vector3 pivot{float(x / n), float(y / n), float(z / n)};
    moveOrigin(*record->node, *record->mesh, pivot);
    // Set before placementChanged, so that the recorded state has the new pivot.
    record->position = pivot;
    placementChanged(*record);
    popMessage::show("Pivot centered");
}

void MeshManager::set_pivot_to_world() {
    Objects* record = transformTarget();
    if (!record || record->mesh->vertexCount() == 0) return;
    moveOrigin(*record->node, *record->mesh, Vector3::zero);
    record->position = Vector3::zero;
    placementChanged(*record);
    popMessage::show("Pivot changed");
}

void MeshManager::flip_normals() {
    Objects* record = transformTarget();
    if (!record) return;
    // The normals are recomputed from the triangles, so reversing the corners first is what makes
    // them point the other way.
    reverseWinding(*record->mesh);
    record->mesh->recalculateNormals();
    record->mesh->recalculateBounds();
    MeshWriteBack::recordChange(*record);
    popMessage::show("Normals flipped");
}

void MeshManager::flipMesh(int axis) {
    Objects* record = transformTarget();
    // Axis 0, 1 or 2 stands for x, y or z and is used as an index into the vector, so other values
    // are refused.
    if (!record || axis < 0 || axis > 2) return;
    std::vector<Vector3> vertices = verticesOf(*record->mesh);
    // Mirrors through the object's own origin along its local axis; the node's transform stays as
    // it is.
    for (Vector3& v : vertices) v[axis] = -v[axis];
    record->mesh->setVertices(vertices);
    // Negating one axis turns every triangle inside out, so the corners are reversed to keep the
    // faces pointing outwards.
    reverseWinding(*record->mesh);
    record->mesh->recalculateNormals();
    record->mesh->recalculateBounds();
    MeshWriteBack::recordChange(*record);
}

}  // namespace morvane
