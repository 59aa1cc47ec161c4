#pragma once
// The voxel boolean's background job: the add soup (the base's verts, norms and tris) and the
// remove soup, both in world space, become signed distance grids of cubic cells of `cube_size`;
// union meshes the add soup's grid alone (overlapping parts give their union), subtraction and
// intersection combine the two grids first. The zero surface is meshed (closed, wound outwards)
// and, with `remesh`, made isotropic. Cost: linear in the surface area over cube_size squared.
//
// The cube size follows the participating objects' bounds (cubeSizeFor): the smallest object
// gets the same number of cells across at a resolution, whatever the scene's scale, so a small
// object keeps its detail; a scene whose surface would then give too many vertices gets larger
// cubes, so a large one does not explode.

#include "meshops/MeshJob.h"

#include <optional>

namespace morvane {

class VoxelBoolean_job final : public MeshJob {
public:
    /// Vertices the cube size may predict before it grows (the mesh menu's warning threshold).
    static constexpr double kVertexTarget = 1'000'000;

    /// The cube size: smallestExtent (largest side of the smallest object's bounds) over 2 times
    /// 0.7 / (resolution + 2), grown until axisProjectedArea predicts at most kVertexTarget
    /// vertices. None for a resolution below 1 or an extent or area that is not above 0.
    static std::optional<double> cubeSizeFor(int resolution, double smallestExtent, double axisProjectedArea);
    /// The remesher's smoothing speed at a resolution: resolution x 0.08, held within [0, 1].
    static double smoothSpeedFor(int resolution);

    enum Type { union_ = 0, subtraction = 1, intersection = 2 };

    std::vector<Vector3> combined_remove_verts;
    std::vector<Vector3> combined_remove_norms;
    std::vector<std::uint32_t> combined_remove_tris;
    int type = subtraction;
    int resolution = 8;
    bool remesh = false;
    /// From cubeSizeFor; the kernel refuses 0 or below.
    double cube_size = 0.07;

protected:
    KernelStatus work(std::stop_token stop) override;
};

}  // namespace morvane
