/*
 * Wraps a derived job's work() with the bookkeeping of its outcome, and converts between the plain
 * input and result arrays and the kernel's mesh.
 */
#include "meshops/MeshJob.h"

#include "meshops/DMesh3Functions.h"

#include <optional>

namespace morvane {

void MeshJob::ThreadFunction(std::stop_token stop) {
    // The outcome of an earlier run is cleared first, so an exception thrown by work() cannot
    // leave an old success standing.
    success = false;
    failure.clear();
    const KernelStatus status = work(stop);
    if (!status.ok()) {
        failure = status.error().message;
        return;
    }
    success = true;
}

KernelResult<DMesh3> MeshJob::inputMesh(bool withUvs) const {
    std::optional<std::span<const Color>> colors;
    // A colour array of another length is left out rather than passed on misaligned.
    if (cols.size() == verts.size()) colors = std::span<const Color>(cols);
    if (withUvs) return DMesh3Functions::SceneMeshToDMeshUvs(verts, norms, tris, uvs2, colors);
    return DMesh3Functions::SceneMeshToDMesh(verts, norms, tris, colors);
}

void MeshJob::takeResult(const DMesh3& source) {
    std::optional<DMesh3> compacted;
    // The buffers are copied whole below, so free slots would otherwise end up in the results as
    // vertices or triangles.
    if (!source.isCompact()) compacted.emplace(source.compactCopy());
    const DMesh3& mesh = compacted ? *compacted : source;
    verts_res = DMesh3Functions::dvector_to_vector3(mesh.positionBuffer());
    tris_res = DMesh3Functions::dvector_to_int(mesh.triangleBuffer());
    cols_res = mesh.hasVertexColors() ? DMesh3Functions::dvector_to_color(mesh.colorBuffer())
                                      : std::vector<Color>(verts_res.size(), Color::white);
    uvs2_res = mesh.hasVertexUVs() ? DMesh3Functions::dvector_to_vector2(mesh.uvBuffer()) : std::vector<Vector2>();
}

KernelStatus MeshJob::stopped() { return kernelError(KernelErrorCode::OperationFailed, "stopped"); }

}  // namespace morvane
