#pragma once
// Voxel remesh: the copied mesh (positions already at the object's scaled size) becomes a signed
// distance grid of cubic cells of `voxel_size`, whose zero surface is meshed again (one vertex per
// crossed cell, wound outwards). Closed output whatever the input's topology. Every new vertex
// takes the colour with its mask (alpha) and the (gloss, metalness) pair of the input interpolated
// at its closest point on the input, so painting survives. Cost: linear in the surface area over
// voxel_size squared, plus one closest-point query per output vertex, parallel.

#include "meshops/MeshJob.h"

namespace morvane {

class voxelremesh_job final : public MeshJob {
public:
    /// Cell edge in scaled units; the kernel refuses 0 or below.
    float voxel_size = 0.02f;

protected:
    KernelStatus work(std::stop_token stop) override;

private:
    /// Colours (mask included) and gloss and metalness of the input at the result's vertices.
    KernelStatus carryPaint(const DMesh3& input, const DMesh3& surface);
};

}  // namespace morvane
