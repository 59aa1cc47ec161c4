#pragma once
// Turns one entry of a project record back into a scene object through object creation: a
// sculptable mesh or a light (other kinds are not rebuilt). The entry was checked by the
// reader; what it may still hold out of range (a matcap, material or light kind, a mirror
// axis, a rotation that is no rotation) falls back to the default. Main thread only.

#include "core/ObjectsManager.h"
#include "projects/ProjectRecord.h"

#include <memory>

namespace morvane {

class Material;

struct ProjectObjectBuilder {
    /// Kinds a project rebuilds.
    static bool rebuilds(const ProjectObject& entry);
    /// The new record (current afterwards), or none when creation refused the entry. Its id is
    /// the entry's when that is a valid id no other object has, else a fresh one.
    static ObjectsManager::Objects* build(ObjectsManager& manager, const ProjectObject& entry,
                                          const std::shared_ptr<Material>& sculptMat);
    /// Seven digits, each 1 to 9.
    static bool validId(std::int32_t id);
    /// `q` made unit length; identity for anything with no direction (zero, overflowing).
    static Quaternion unitRotation(const Quaternion& q);
};

}  // namespace morvane
