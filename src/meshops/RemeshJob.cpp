/*
 * Copies the job's public fields into the kernel's settings, runs the remesher and keeps its mesh
 * and pass count. An error from preparing the input or from remeshing is returned as it is, with
 * passes untouched.
 */
#include "meshops/RemeshJob.h"

#include "kernel/IsotropicRemesh.h"

namespace morvane {

namespace {
// How far a smoothing step moves a vertex towards its neighbours' centroid.
constexpr double kSmoothSpeed = 0.2;
}  // namespace

KernelStatus RemeshJob::work(std::stop_token stop) {
    KernelResult<DMesh3> input = inputMesh(true);
    if (!input) return input.error();
    if (stop.stop_requested()) return stopped();

    RemeshSettings settings;
    settings.targetEdgeLength = threeshold;
    settings.maxPasses = iterations;
    settings.stopWhenUnchanged = true;
    settings.projectToSource = preserve_topology;
    settings.smooth = smooth;
    settings.smoothSpeed = kSmoothSpeed;
    KernelResult<RemeshResult> result = isotropicRemesh(*input, settings);
    if (!result) return result.error();
    // The remesher is not given the token, so a stop requested meanwhile is noticed here, before
    // takeResult().
    if (stop.stop_requested()) return stopped();
    passes = result->passes;
    takeResult(result->mesh);
    return {};
}

}  // namespace morvane
