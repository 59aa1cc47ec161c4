#pragma once
// Fills a project record from the scene on the main thread: the info block from the camera rig
// and the current object, and one entry per saved object in outliner order. The mesh arrays
// are taken as paged snapshots that share every page still equal to the object's last undo
// snapshot, so the main thread mostly only compares memory; the save job turns them into the
// entries' arrays (fill). Sculpting may go on meanwhile. Every entry is made to read back: a
// per-vertex array that does not match its mesh is left out, and a mesh that is not a
// triangle mesh keeps no triangles.

#include "core/ObjectsManager.h"
#include "core/PagedArray.h"
#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "projects/ProjectRecord.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace morvane {

struct ProjectSnapshot {
    /// One entry's mesh arrays, not yet copied out.
    struct MeshPages {
        PagedArray<Vector3> vertices;
        PagedArray<std::uint32_t> triangles;
        PagedArray<Color> colors;
        PagedArray<float> glossiness;
        PagedArray<float> metalness;
    };
    /// The record without mesh arrays, and the arrays of each entry in the same order.
    struct Taken {
        ProjectRecord record;
        std::vector<MeshPages> meshes;
    };

    /// The objects a save keeps: every one not deleted, and only the selected ones with
    /// `selectedOnly`; in the order of their rows in the object list (objects without a row
    /// last, in list order).
    static std::vector<const ObjectsManager::Objects*> chooseObjects(const ObjectsManager& manager, bool selectedOnly);
    /// The app block keeps its defaults.
    static Taken take(const ObjectsManager& manager, std::string_view name, bool selectedOnly);
    /// Copies the arrays into the record's entries and releases them; any thread.
    static void fill(ProjectRecord& record, std::vector<MeshPages>& meshes);
};

}  // namespace morvane
