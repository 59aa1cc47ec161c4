/*
 * Passes the copied mesh and the chosen settings to fillLargestHole and takes over the filled mesh
 * with its counts.
 */
#include "meshops/HoleFillJob.h"

#include "kernel/HoleFill.h"

namespace morvane {

KernelStatus HoleFillJob::work(std::stop_token stop) {
    KernelResult<DMesh3> input = inputMesh(false);
    if (!input) return input.error();
    if (stop.stop_requested()) return stopped();
    HoleFillSettings settings;
    settings.targetEdgeLength = edgeLength;
    settings.smooth = smooth;
    KernelResult<HoleFillResult> filled = fillLargestHole(*input, settings);
    // A failed fill returns here, before the counts and the result are changed.
    if (!filled) return filled.error();
    loopVertexCount = filled->loopVertexCount;
    newTriangleCount = filled->newTriangleCount;
    smoothed = filled->smoothed;
    takeResult(filled->mesh);
    return {};
}

}  // namespace morvane
