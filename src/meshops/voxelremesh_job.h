#pragma once
// Voxel remesh: the copied mesh, taken to its scaled size, becomes a signed distance grid of
// cubic cells of `voxel_size`, whose zero surface is meshed again (one vertex per crossed cell,
// wound outwards) and divided back by the scale. Closed output whatever the input's topology;
// colours come back white, gloss and metalness are not carried. Cost: linear in the surface area
// over voxel_size squared, parallel.

#include "meshops/MeshJob.h"

#include "platform/base/Vector3.h"

namespace morvane {

class voxelremesh_job final : public MeshJob {
public:
    /// Cell edge in scaled units; the kernel refuses 0 or below.
    float voxel_size = 0.02f;
    /// The object's local scale: the grid's cells are cubes in scaled space.
    Vector3 scale = Vector3::one;

protected:
    KernelStatus work(std::stop_token stop) override;
};

}  // namespace morvane
