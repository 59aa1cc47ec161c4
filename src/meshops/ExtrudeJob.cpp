#include "meshops/ExtrudeJob.h"

#include "kernel/MeshExtrude.h"
#include "meshops/ParallelVertices.h"

#include <cmath>

namespace morvane {

KernelStatus ExtrudeJob::work(std::stop_token stop) {
    if (!(std::isfinite(thickness) && thickness > 0.0f))
        return kernelError(KernelErrorCode::InvalidArgument, "the thickness must be above 0");
    // The kernel offsets by the stored normals as they are: make them exactly `thickness` long.
    parallelVertices(norms.size(), [&](std::size_t i) {
        const float length = norms[i].magnitude();
        norms[i] = length > 0.0f && std::isfinite(length) ? norms[i] * (thickness / length) : Vector3::zero;
    });
    KernelResult<DMesh3> mesh = inputMesh(false);
    if (!mesh) return mesh.error();
    if (stop.stop_requested()) return stopped();
    if (KernelStatus status = extrudeMesh(*mesh, 1.0); !status) return status;
    takeResult(*mesh);
    return {};
}

}  // namespace morvane
