/*
 * Replaces a mesh by the surface of its distance grid, then paints the new vertices from the old
 * ones. The input mesh is kept until the end because the closest-point search runs against it.
 * Errors and stop requests end the work between stages.
 */
#include "meshops/voxelremesh_job.h"

#include "kernel/AttributeTransfer.h"
#include "kernel/DMeshAABBTree3.h"
#include "kernel/DistanceGrid.h"
#include "kernel/GridMesher.h"
#include "meshops/DMesh3Functions.h"
#include "meshops/ParallelVertices.h"

#include <optional>

namespace morvane {

KernelStatus voxelremesh_job::work(std::stop_token stop) {
    KernelResult<DMesh3> input = DMesh3Functions::SceneMeshToDMesh(verts, norms, tris, std::nullopt);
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
    if (stop.stop_requested()) return stopped();
    // Has to come before carryPaint, which takes its vertex count from the result arrays and
    // writes into them.
    takeResult(*surface);
    return carryPaint(*input, *surface);
}

KernelStatus voxelremesh_job::carryPaint(const DMesh3& input, const DMesh3& surface) {
    // Nothing to paint is a success, and the tree is not built for it.
    if (surface.vertexCount() == 0) return {};
    KernelResult<DMeshAABBTree3> tree = DMeshAABBTree3::build(input);
    if (!tree) return tree.error();
    KernelResult<std::vector<SurfaceSample>> samples = closestSurfaceSamples(surface, *tree);
    if (!samples) return samples.error();
    // An attribute is carried over only if the input has a value for every vertex, since the
    // samples index these arrays by input vertex.
    const bool colors = cols.size() >= verts.size();
    const bool glossMetal = uvs2.size() >= verts.size();
    // This pair stays on vertices that get no sample below.
    if (glossMetal) uvs2_res.assign(verts_res.size(), Vector2(0.5f, 0.0f));
    // The result is compact, so its vertex ids are the result arrays' indices.
    parallelVertices(verts_res.size(), [&](std::size_t v) {
        const SurfaceSample& s = (*samples)[v];
        // A negative corner marks a vertex without a closest point. Each pass writes only index v,
        // so the parallel loop needs no lock.
        if (s.corners[0] < 0) return;
        if (colors) cols_res[v] = interpolateAt<Color>(cols, s);
        if (glossMetal) uvs2_res[v] = interpolateAt<Vector2>(uvs2, s);
    });
    return {};
}

}  // namespace morvane
