#pragma once
// Voxel-editing test bench: at start it runs ThreadVoxelBox and shows the tube in the mesh
// renderer of its own node, with four vertices of its second ring drawn in to half their
// distance from the path. Acts only where a scene description attaches it to a node.

#include "meshops/ThreadVoxelBox.h"
#include "platform/scene/Component.h"
#include "platform/scene/Task.h"

namespace morvane {

class VoxelCube : public Component {
public:
    /// The last run's job (kept for its result).
    JobPtr<ThreadVoxelBox> job;

protected:
    void start() override;

private:
    Task core();
};

}  // namespace morvane
