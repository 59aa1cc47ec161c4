#pragma once
// Turns one entry of a project record back into a scene object through object creation: a
// sculptable mesh or a light (other kinds are not rebuilt). The entry was checked by the
// reader; what it may still hold out of range (a matcap, material or light kind, a mirror
// axis, a rotation that is no rotation) falls back to the default. The mesh and everything
// creation works out from it are prepared first, off the main thread (the load job does it),
// so that building even a large object keeps the frame short; build runs on the main thread.

#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "projects/ProjectRecord.h"

#include <memory>
#include <optional>
#include <string>

namespace morvane {

class Material;

struct ProjectObjectBuilder {
    /// An entry's mesh with what creation needs of its arrays.
    struct Prepared {
        std::shared_ptr<Mesh> mesh;
        ObjectsManager::Objects::Prepared arrays;
    };

    /// Kinds a project rebuilds.
    static bool rebuilds(const ProjectObject& entry);
    /// Moves the entry's vertex, triangle and paint arrays into a new mesh and prepares it;
    /// none (with the reason) when the arrays do not fit. Touches nothing but the entry.
    static std::optional<Prepared> prepare(ProjectObject& entry, std::string* error);
    /// The new record (not current afterwards), or none when creation refused the entry. Its
    /// id is the entry's when that is a valid id no other object has, else a fresh one.
    static ObjectsManager::Objects* build(ObjectsManager& manager, const ProjectObject& entry, Prepared prepared,
                                          const std::shared_ptr<Material>& sculptMat);
    /// Seven digits, each 1 to 9.
    static bool validId(std::int32_t id);
    /// `q` made unit length; identity for anything with no direction (zero, overflowing).
    static Quaternion unitRotation(const Quaternion& q);
};

}  // namespace morvane
