/*
 * Reduces the job's copy of the mesh and hands the result back, returning early on an error or a
 * stop request.
 */
#include "meshops/DecimateJob.h"

#include "kernel/MeshReduce.h"

namespace morvane {

KernelStatus DecimateJob::work(std::stop_token stop) {
    KernelResult<DMesh3> input = inputMesh(false);
    if (!input) return input.error();
    // Last look at the stop request: the reduction is not given the token.
    if (stop.stop_requested()) return stopped();
    ReduceSettings settings;
    settings.targetVertexCount = targetVertexCount;
    settings.preserveBoundary = true;
    KernelResult<DMesh3> reduced = reduceToVertexCount(*input, settings);
    if (!reduced) return reduced.error();
    reached = reduced->vertexCount();
    takeResult(*reduced);
    return {};
}

}  // namespace morvane
