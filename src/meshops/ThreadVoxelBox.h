#pragma once
// The voxel bench's job: sweeps a diamond section along a fixed four-point path into a tube
// (the kernel's tube generator, shared vertices with normals). Small and fixed in size.

#include "core/ThreadedJob.h"
#include "kernel/DMesh3.h"

#include <optional>
#include <string>

namespace morvane {

class ThreadVoxelBox final : public ThreadedJob {
public:
    /// The tube; none when the sweep was refused, with the reason in `failure`.
    std::optional<DMesh3> resultMesh;
    std::string failure;

protected:
    void ThreadFunction(std::stop_token stop) override;
};

}  // namespace morvane
