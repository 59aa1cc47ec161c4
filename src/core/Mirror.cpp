/*
 * Keeps a live reflected copy of the current object and can turn it into an object of its own.
 * mirrorObject stores the axis in the object's record, setUp builds the second node from the
 * shared mesh and material, and placeCurrent moves it each frame. The record's mirrorAxes (-1 off,
 * 0 to 2 for x to z) and mirror_node hold the state, so each object keeps its own setting.
 * ObjectsManager reaches this component through hooks installed in awake.
 */
#include "core/Mirror.h"

#include "core/CallHook.h"
#include "core/Objects.h"
#include "core/RedrawRequest.h"
#include "core/SceneLayers.h"
#include "core/SculptingServices.h"
#include "core/popMessage.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"

#include <string>
#include <utility>
#include <vector>

namespace morvane {

Mirror::Mirror() { dis = this; }

// Clears dis only when it still points here, so destroying an older instance leaves a newer one
// registered.
Mirror::~Mirror() {
    if (dis == this) dis = nullptr;
}

void Mirror::awake() {
    dis = this;
    if (ObjectsManager* manager = ObjectsManager::dis) {
        ObjectsManager::Hooks& hooks = manager->hooks;
        hooks.mirrorSetUp = [this] { setUp(); };
        hooks.mirrorUpdateSelected = [this] { updateSelected(); };
        hooks.mirrorPlaceCurrent = [this] { placeCurrent(); };
        hooks.mirrorMirrorObject = [this](int axis) { mirrorObject(axis); };
    }
}

// The hooks capture this component, so they have to be emptied before it goes; otherwise the
// manager would call into a destroyed object.
void Mirror::onDestroy() {
    if (ObjectsManager* manager = ObjectsManager::dis) {
        ObjectsManager::Hooks& hooks = manager->hooks;
        hooks.mirrorSetUp = nullptr;
        hooks.mirrorUpdateSelected = nullptr;
        hooks.mirrorPlaceCurrent = nullptr;
        hooks.mirrorMirrorObject = nullptr;
    }
}

// Gives null unless the current record also has a node, which lets the callers use record->node
// without testing it again.
Mirror::Objects* Mirror::current() {
    ObjectsManager* manager = ObjectsManager::dis;
    Objects* record = manager ? manager->currentObject : nullptr;
    return record && record->node ? record : nullptr;
}

// Since q and -q are the same rotation, case 0 equals (x, -y, -z, w): the turn about the mirror
// normal is kept and turns about the other two axes reverse. A 30 degree turn about y becomes -30
// under an x mirror, while one about x stays 30.
Quaternion Mirror::reflect(const Quaternion& q, int axis) {
    switch (axis) {
        case 0: return {-q.x, q.y, q.z, -q.w};
        case 1: return {q.x, -q.y, q.z, -q.w};
        case 2: return {q.x, q.y, -q.z, -q.w};
        default: return q;
    }
}

Vector3 Mirror::reflect(Vector3 v, int axis) {
    if (axis >= 0 && axis <= 2) v[axis] = -v[axis];
    return v;
}

void Mirror::mirrorObject(int axes) {
    Objects* record = current();
    if (!record) return;
    if (axes >= 1 && axes <= 3) {
        // List entries 1 to 3 become axes 0 to 2, and the axis must be stored before setUp, which
        // refuses a negative one. Going from x to y with a copy already there, setUp does nothing
        // and placeCurrent moves the existing copy.
        record->mirrorAxes = axes - 1;
        setUp();
        update_ui();
        placeCurrent();
    } else {
        record->mirrorAxes = -1;
        // The copy shares the object's mesh and material: destroying its node frees neither.
        if (Node* copy = record->mirror_node.get()) copy->destroy();
        // setUp builds a copy only while this handle is empty, so it is reset for the next time
        // mirroring is turned on.
        record->mirror_node.reset();
        update_ui();
    }
    RedrawRequest::render();
}

void Mirror::setUp() {
    Objects* record = current();
    if (!record || record->mirrorAxes < 0 || record->mirror_node || !record->mesh) return;
    Node& copy = Node::create("mirror of " + std::to_string(record->node->instanceId()));
    // A sibling of the object, so that both are placed in the same holder's frame.
    copy.setParent(record->node->parent(), false);
    copy.setLayer(SceneLayers::kOtherObjects);
    if (ObjectsManager::dis && ObjectsManager::dis->currentObject == record) copy.setLayer(SceneLayers::kCurrentObject);
    auto& renderer = copy.addComponent<MeshRenderer>();
    renderer.setMesh(record->mesh);
    const MeshRenderer* own = record->meshRenderer.get();
    renderer.setMaterial(own ? own->material() : record->material);
    copy.setActive(record->node->activeInHierarchy());
    record->mirror_node = NodeHandle(&copy);
}

void Mirror::update_ui() {
    if (const Objects* record = current()) callHook(button_createObject, record->mirrorAxes >= 0);
}

void Mirror::updateSelected() {
    const Objects* record = current();
    if (!record) return;
    callHook(mirrorList, record->mirrorAxes + 1);
    update_ui();
}

void Mirror::placeCurrent() {
    const Objects* record = current();
    if (!record || record->mirrorAxes < 0 || record->mirrorAxes > 2 || !record->mirror_node) return;
    // The object's placement in the holder's frame, reflected across the plane through the
    // holder's origin: position and scale mirrored along the axis, the rotation reflected.
    const int axis = record->mirrorAxes;
    const Transform& object = record->node->transform();
    Transform& copy = record->mirror_node->transform();
    // Mirroring the position, rotation and scale together reproduces the exact reflection of the
    // object. With axis 0, position (2, 1, 0) becomes (-2, 1, 0) and scale (1, 1, 1) becomes (-1,
    // 1, 1).
    copy.setLocalPositionAndRotation(reflect(object.localPosition(), axis), reflect(object.localRotation(), axis));
    copy.setLocalScale(reflect(object.localScale(), axis));
}

void Mirror::lateUpdate() { placeCurrent(); }

void Mirror::create_object_from_mirror() {
    Objects* record = current();
    ObjectsManager* manager = ObjectsManager::dis;
    if (!record || !manager || record->object_type != ObjectsManager::Object_type::topology || record->mirrorAxes < 0)
        return;
    placeCurrent();
    const int axis = record->mirrorAxes;
    const Transform& shown = record->mirror_node ? record->mirror_node->transform() : record->node->transform();
    // The placement and the axis are taken by value here because mirrorObject(0) below destroys
    // the copy's node and sets mirrorAxes to -1.
    const Vector3 position = shown.localPosition();
    const Quaternion rotation = shown.localRotation();
    // Taken from the object, not the copy, whose scale is negated along the axis; the vertices
    // will carry that sign instead.
    const Vector3 scale = record->node->transform().localScale();

    // Mirroring is switched off first, so the record being duplicated has no axis and no mirror
    // node.
    mirrorObject(0);
    Objects* copy = manager->duplicateObject(*record);
    if (!copy || !copy->mesh) return;
    // The copy's reflected placement, with the reflection moved from the scale into the mesh.
    Transform& t = copy->node->transform();
    t.setLocalPositionAndRotation(position, rotation);
    t.setLocalScale(scale);
    copy->position = t.position();
    copy->scale = scale;
    copy->rotation = t.eulerAngles();
    Mesh& mesh = *copy->mesh;
    std::vector<Vector3> vertices(mesh.vertices().begin(), mesh.vertices().end());
    // Scale and reflection both act per axis, so their order does not matter: x = 3 with scale 2
    // lands at -6 either way, and the shape matches the live copy.
    for (Vector3& v : vertices) v = reflect(v, axis);
    std::vector<std::uint32_t> triangles(mesh.indices().begin(), mesh.indices().end());
    // Reflecting the vertices turns the triangles inside out. Swapping the first and third index,
    // (0, 1, 2) to (2, 1, 0), restores their facing.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i], triangles[i + 2]);
    mesh.setVertices(vertices);
    mesh.setTriangles(triangles);
    // Follows both setters, as the normals depend on the new positions and the new winding.
    mesh.recalculateNormals();
    mesh.recalculateBounds();
    callHook(SculptingServices::instance().setCurrentObject);
    copy->newMeshData(0, false, "Object from mirror", true);
    manager->undoRedo(0);
    popMessage::show("@done");
    RedrawRequest::render();
}

}  // namespace morvane
