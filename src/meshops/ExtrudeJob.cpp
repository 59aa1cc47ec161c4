#include "meshops/ExtrudeJob.h"

#include "kernel/MeshExtrude.h"
#include "meshops/ParallelVertices.h"

#include <cmath>

namespace morvane {

KernelStatus ExtrudeJob::work(std::stop_token stop) {
    if (!(std::isfinite(thickness) && thickness > 0.0f))
        return kernelError(KernelErrorCode::InvalidArgument, "the thickness must be above 0");
    // The kernel offsets by the stored normals as they are: cut the longer ones to the thickness.
    const float limit = thickness * thickness;
    parallelVertices(norms.size(), [&](std::size_t i) {
        const float squared = norms[i].sqrMagnitude();
        if (!std::isfinite(squared)) norms[i] = Vector3::zero;
        else if (squared > limit) norms[i] = norms[i] * (thickness / std::sqrt(squared));
    });
    KernelResult<DMesh3> startMesh = inputMesh(false);
    if (!startMesh) return startMesh.error();
    if (stop.stop_requested()) return stopped();
    if (KernelStatus status = extrudeMesh(*startMesh, 1.0); !status) return status;
    takeResult(*startMesh);
    return {};
}

}  // namespace morvane
