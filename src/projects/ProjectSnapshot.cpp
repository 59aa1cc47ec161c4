/*
 * Splits a save in two: take gathers the scene's plain values and paged captures of its mesh
 * arrays, and fill later expands those captures into the record's vectors. Objects are picked and
 * ordered once, by chooseObjects; take then walks that list and pushes one record entry and one
 * set of pages per object, so an index means the same object in both vectors. fill relies on that
 * pairing and empties the captures as it goes.
 */
#include "projects/ProjectSnapshot.h"

#include "core/LightSettings.h"
#include "core/Objects.h"
#include "core/meshData.h"
#include "platform/gfx/Mesh.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"
#include "viewport/Cam.h"
#include "viewport/Navigation.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace morvane {
namespace {

using Objects = ObjectsManager::Objects;

// The object's undo snapshot of its present state, when it keeps one.
const ObjectsManager::meshData* lastSnapshot(const Objects& object) {
    // The index may point nowhere and the slot may be null, so both are tested before use. A
    // released snapshot counts as none and is not offered as a base for sharing.
    const int at = object.dataTrackIndex;
    if (at < 0 || at >= int(object.dataTrack.size()) || !object.dataTrack[std::size_t(at)]) return nullptr;
    const ObjectsManager::meshData* snapshot = object.dataTrack[std::size_t(at)].get();
    return snapshot->released ? nullptr : snapshot;
}

template <class T>
PagedArray<T> pages(std::span<const T> values, const PagedArray<T>* base) {
    return PagedArray<T>::capture(values, base);
}

// All or nothing: 500 glossiness values on a mesh of 502 vertices give an empty span, neither cut
// nor padded.
template <class T>
std::span<const T> perVertex(const std::vector<T>& values, std::size_t vertices) {
    return values.size() == vertices ? std::span<const T>(values) : std::span<const T>();
}

ProjectObject entry(const Objects& object) {
    ProjectObject o;
    o.id = object.id;
    o.type = std::int32_t(object.object_type);
    o.name = object.name();
    o.active = object.active;
    // Without a node the entry keeps the record's defaults, a scale of 0,0,0 and a rotation of
    // 0,0,0,0, which is not an identity transform.
    if (const Node* node = object.node.get()) {
        o.position = node->transform().position();
        o.scale = node->transform().localScale();
        o.rotation = node->transform().rotation();
    }
    o.materialType = std::int32_t(object.materialType);
    o.matcap_index = object.matcap_index;
    o.matcap_tint = object.matcap_tint;
    o.matcap_rotation = object.matcap_rotation;
    o.mirrorAxes = object.mirrorAxes;
    if (object.object_type == ObjectsManager::Object_type::light) copyLightSettings(object, o);
    return o;
}

ProjectSnapshot::MeshPages meshPages(const Objects& object) {
    ProjectSnapshot::MeshPages m;
    const Mesh* mesh = object.mesh.get();
    if (!mesh) return m;
    // Each array is compared with its own counterpart in the snapshot; with no snapshot every base
    // is null and there is nothing to share pages with.
    const ObjectsManager::meshData* base = lastSnapshot(object);
    const std::size_t vertices = mesh->vertexCount();
    m.vertices = pages(mesh->vertices(), base ? &base->verts : nullptr);
    if (mesh->topology() == MeshTopology::Triangles) m.triangles = pages(mesh->indices(), base ? &base->tris : nullptr);
    m.colors = pages(mesh->colors(), base ? &base->colors : nullptr);
    m.glossiness = pages(perVertex(object.glossiness, vertices), base ? &base->glossiness_ : nullptr);
    m.metalness = pages(perVertex(object.metalness, vertices), base ? &base->metalness_ : nullptr);
    return m;
}

}  // namespace

std::vector<const Objects*> ProjectSnapshot::chooseObjects(const ObjectsManager& manager, bool selectedOnly) {
    struct Row {
        int position;
        const Objects* object;
    };
    std::vector<Row> rows;
    for (const auto& object : manager.objects_list) {
        if (object->deleted || (selectedOnly && !object->selected)) continue;
        // INT_MAX puts objects without a row behind those with one. With A in row 2, B without a
        // row and C in row 0, the result is C, A, B.
        rows.push_back({object->button_root ? object->button_root->siblingIndex() : INT_MAX, object.get()});
    }
    // The sort must be stable: objects without a row all compare equal, and only stability keeps
    // them in list order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.position < b.position; });
    std::vector<const Objects*> chosen;
    for (const Row& row : rows) chosen.push_back(row.object);
    return chosen;
}

ProjectSnapshot::Taken ProjectSnapshot::take(const ObjectsManager& manager, std::string_view name, bool selectedOnly) {
    Taken taken;
    ProjectInfo& info = taken.record.info;
    info.name = std::string(name);
    // A missing current object, camera or navigation leaves the defaults in place: id -1 and zoom
    // -36, for example.
    if (manager.currentObject) info.selected_object_id = manager.currentObject->id;
    if (Cam::dis) {
        info.camera_position = Cam::dis->pivot().position();
        info.camera_rotation = Cam::dis->pivot().rotation();
    }
    if (Navigation::dis) info.camera_zoom = Navigation::dis->zoom;
    for (const Objects* object : chooseObjects(manager, selectedOnly)) {
        // These two pushes belong together; skipping one for some object would give every later
        // entry another object's mesh.
        taken.record.objects.push_back(entry(*object));
        taken.meshes.push_back(meshPages(*object));
    }
    return taken;
}

void ProjectSnapshot::fill(ProjectRecord& record, std::vector<MeshPages>& meshes) {
    // Five arrays per entry, copied side by side.
    constexpr std::size_t kArrays = 5;
    const std::size_t entries = std::min(meshes.size(), record.objects.size());
    // A task number encodes entry and array: task 13 is entry 2, array 3, its glossiness. No two
    // tasks touch the same vector, so no lock is needed.
    tbb::parallel_for(std::size_t(0), entries * kArrays, [&](std::size_t task) {
        ProjectObject& o = record.objects[task / kArrays];
        MeshPages& m = meshes[task / kArrays];
        switch (task % kArrays) {
            // The exchange moves the pages into a temporary, so they are let go as soon as this
            // array is copied and not only when all tasks are done.
            case 0: o.vertices = std::exchange(m.vertices, {}).toVector(); break;
            case 1: o.triangles = std::exchange(m.triangles, {}).toVector(); break;
            case 2: o.colors = std::exchange(m.colors, {}).toVector(); break;
            case 3: o.glossiness = std::exchange(m.glossiness, {}).toVector(); break;
            default: o.metalness = std::exchange(m.metalness, {}).toVector(); break;
        }
    });
    meshes.clear();
}

}  // namespace morvane
