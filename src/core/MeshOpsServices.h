#pragma once
// What core calls or reads of the mesh operations: the live metaball duplicate, the mesh menu's
// transform fields and the voxel boolean mode. The mesh operations fill the entries in at
// start-up; until then an empty entry does nothing and a flag reads false. (The metaball
// implicit builder is ObjectsManager::Objects::Metaball_params::meshToImplicitF.)

#include "core/ObjectsManager.h"

#include <functional>
#include <memory>

namespace morvane {

class DMesh3;
class Mesh;

struct MeshOpsServices {
    /// LiveBoolean::duplicate: the live metaball mode's duplicate (a toast, nothing created).
    std::function<void(ObjectsManager::Objects& obj)> liveBooleanDuplicate;
    /// MeshManager::setCurrentObject: refresh the mesh menu's transform fields when there is a
    /// current object node.
    std::function<void()> meshManagerSetCurrentObject;
    /// MeshManager::updateTransformInput: show the current node's placement in those fields.
    std::function<void()> meshManagerUpdateTransformInput;
    /// VoxelBoolean::isOn and VoxelBoolean::show (opens the mode, or closes it when open).
    std::function<bool()> voxelBooleanIsOn;
    std::function<void()> voxelBooleanShow;
    /// DMesh3Functions::DMeshToSceneMesh: a new scene mesh of a kernel mesh (32-bit indices,
    /// `limit64k` without effect, normals recomputed when the kernel mesh has none and asked).
    std::function<std::shared_ptr<Mesh>(const DMesh3& mesh, bool limit64k, bool recalculateNormals)>
        DMeshToSceneMesh;

    /// The services the running app registered.
    static MeshOpsServices& instance();
};

}  // namespace morvane
