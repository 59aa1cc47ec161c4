#include "meshops/voxelremesh_job.h"

#include "kernel/DistanceGrid.h"
#include "kernel/GridMesher.h"
#include "meshops/DMesh3Functions.h"
#include "meshops/ParallelVertices.h"

#include <optional>

namespace morvane {

KernelStatus voxelremesh_job::work(std::stop_token stop) {
    if (!(scale.x != 0.0f && scale.y != 0.0f && scale.z != 0.0f))
        return kernelError(KernelErrorCode::InvalidArgument, "the object's scale has a zero axis");
    std::vector<Vector3> scaled(verts.size());
    parallelVertices(verts.size(), [&](std::size_t i) { scaled[i] = Vector3::Scale(verts[i], scale); });
    KernelResult<DMesh3> input = DMesh3Functions::SceneMeshToDMesh(scaled, norms, tris, std::nullopt);
    if (!input) return input.error();
    if (stop.stop_requested()) return stopped();

    DistanceGridSettings gridSettings;
    gridSettings.cellSize = voxel_size;
    gridSettings.bandCells = 1;
    KernelResult<DistanceGridPtr> grid = DistanceGrid::fromMesh(*input, gridSettings);
    if (!grid) return grid.error();
    if (stop.stop_requested()) return stopped();

    KernelResult<DMesh3> surface = meshDistanceGrid(**grid);
    if (!surface) return surface.error();
    takeResult(*surface);
    parallelVertices(verts_res.size(), [&](std::size_t i) { verts_res[i] = verts_res[i] / scale; });
    return {};
}

}  // namespace morvane
