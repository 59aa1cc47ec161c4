/*
 * Builds the boolean in stages: a distance grid for each soup, the combination of the grids, the
 * surface mesh and an optional remesh. The first kernel error ends the run and is handed on, and
 * the stop token is checked between stages, so a stop request waits for the stage in progress.
 * Both grids are made with the same cube_size, which the caller sets before the job starts.
 */
#include "meshops/VoxelBoolean_job.h"

#include "kernel/DistanceGrid.h"
#include "kernel/GridCsg.h"
#include "kernel/GridMesher.h"
#include "kernel/IsotropicRemesh.h"
#include "meshops/DMesh3Functions.h"
#include "meshops/OutputEstimate.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

constexpr int kRemeshPasses = 5;

KernelResult<DistanceGridPtr> gridOf(std::span<const Vector3> verts, std::span<const Vector3> norms,
                                     std::span<const std::uint32_t> tris, double cellSize) {
    KernelResult<DMesh3> mesh = DMesh3Functions::SceneMeshToDMesh(verts, norms, tris, std::nullopt);
    if (!mesh) return mesh.error();
    DistanceGridSettings settings;
    settings.cellSize = cellSize;
    settings.bandCells = 1;
    return DistanceGrid::fromMesh(*mesh, settings);
}

}  // namespace

std::optional<double> VoxelBoolean_job::cubeSizeFor(int resolution, double smallestExtent, double axisProjectedArea) {
    // The tests are written as !(x > 0.0) so that NaN is refused along with zero and negatives;
    // isfinite then refuses infinity.
    if (resolution < 1 || !(smallestExtent > 0.0) || !std::isfinite(smallestExtent) || !(axisProjectedArea > 0.0) ||
        !std::isfinite(axisProjectedArea))
        return std::nullopt;
    // For example, resolution 8 and an extent of 2 give 2 x 0.5 x 0.7 / 10 = 0.07.
    double size = smallestExtent * 0.5 * 0.7 / double(resolution + 2);
    const double predicted = OutputEstimate::voxelVertices(axisProjectedArea, size);
    // Vertices fall with the square of the cube size.
    if (predicted > kVertexTarget) size *= std::sqrt(predicted / kVertexTarget);
    return size;
}

// Resolution 8 gives 0.64; from 13 upwards the product passes 1 and is held there.
double VoxelBoolean_job::smoothSpeedFor(int resolution) { return std::clamp(double(resolution) * 0.08, 0.0, 1.0); }

KernelStatus VoxelBoolean_job::work(std::stop_token stop) {
    KernelResult<DistanceGridPtr> added = gridOf(verts, norms, tris, cube_size);
    if (!added) return added.error();
    if (stop.stop_requested()) return stopped();
    DistanceGridPtr shape = *added;
    if (type != union_) {
        KernelResult<DistanceGridPtr> removed =
            gridOf(combined_remove_verts, combined_remove_norms, combined_remove_tris, cube_size);
        if (!removed) return removed.error();
        if (stop.stop_requested()) return stopped();
        // Any type other than union and intersection ends up as a subtraction. The argument order
        // matters for the difference: `shape` is what is kept, the second grid what is cut out of
        // it.
        KernelResult<DistanceGridPtr> combined =
            type == intersection ? gridIntersection(*shape, **removed) : gridDifference(*shape, **removed);
        if (!combined) return combined.error();
        shape = *combined;
    }
    if (stop.stop_requested()) return stopped();
    KernelResult<DMesh3> surface = meshDistanceGrid(*shape);
    if (!surface) return surface.error();
    // An empty surface skips the remesher and still ends as a success, so whoever reads the result
    // has to check it for triangles.
    if (!remesh || surface->triangleCount() == 0) {
        takeResult(*surface);
        return {};
    }
    if (stop.stop_requested()) return stopped();
    RemeshSettings settings;
    // Edges are aimed slightly below the cell size: cubes of 0.07 give a target of 0.056.
    settings.targetEdgeLength = cube_size * 0.8;
    settings.maxPasses = kRemeshPasses;
    settings.stopWhenUnchanged = false;
    settings.smooth = true;
    settings.smoothSpeed = smoothSpeedFor(resolution);
    KernelResult<RemeshResult> remeshed = isotropicRemesh(*surface, settings);
    if (!remeshed) return remeshed.error();
    takeResult(remeshed->mesh);
    return {};
}

}  // namespace morvane
