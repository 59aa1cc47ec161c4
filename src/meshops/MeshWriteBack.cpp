/*
 * Checks a job's arrays, swaps them into a record's mesh and registers the change. apply() drives
 * the rest: problem() has to pass before fill(), which does no checking, and recordChange() comes
 * last so that it works on the finished mesh, gloss values and neighbours. The span overload of
 * fill() and recordChange() need no job.
 */
#include "meshops/MeshWriteBack.h"

#include "core/CallHook.h"
#include "core/Objects.h"
#include "core/RedrawRequest.h"
#include "core/SculptingServices.h"
#include "core/meshExtension.h"
#include "core/popMessage.h"
#include "meshops/MeshJob.h"
#include "platform/gfx/Mesh.h"

#include <algorithm>

namespace morvane {

std::string MeshWriteBack::problem(const MeshJob& job) {
    if (job.verts_res.empty() || job.tris_res.empty()) return "@meshops_empty_result";
    // The largest index must stay below the vertex count: with 4 vertices, 3 passes and 4 is
    // refused. The emptiness test above has to come first, because max_element on an empty list
    // yields end(), which must not be dereferenced.
    const bool whole = job.tris_res.size() % 3 == 0 && job.cols_res.size() == job.verts_res.size() &&
                       (job.uvs2_res.empty() || job.uvs2_res.size() == job.verts_res.size()) &&
                       *std::max_element(job.tris_res.begin(), job.tris_res.end()) < job.verts_res.size();
    return whole ? std::string() : "@meshops_broken_result";
}

void MeshWriteBack::fill(Mesh& mesh, const MeshJob& job) { fill(mesh, job.verts_res, job.cols_res, job.tris_res); }

void MeshWriteBack::fill(Mesh& mesh, std::span<const Vector3> vertices, std::span<const Color> colors,
                         std::span<const std::uint32_t> triangles) {
    mesh.clear();
    meshExtension::setIndex(mesh);
    mesh.setVertices(vertices);
    mesh.setColors(colors);
    mesh.setTriangles(triangles);
    mesh.recalculateNormals();
    mesh.recalculateBounds();
}

bool MeshWriteBack::apply(ObjectsManager::Objects& record, const MeshJob& job, GlossMetal glossMetal) {
    if (const std::string why = problem(job); !why.empty()) {
        popMessage::show(why, popMessage::type::alert);
        return false;
    }
    fill(*record.mesh, job);
    // problem() lets an empty uvs2_res through, so carry without such values ends in the reset.
    if (glossMetal == GlossMetal::carry && job.uvs2_res.size() == job.verts_res.size())
        record.gloss_metal_from_uv(job.uvs2_res);
    else
        record.reset_gloss_metal();
    record.update_vertices_neighbors();
    recordChange(record);
    return true;
}

void MeshWriteBack::recordChange(ObjectsManager::Objects& record) {
    record.newMeshData(0, false, "", false);
    if (ObjectsManager::dis) ObjectsManager::dis->undoRedo(0);
    callHook(SculptingServices::instance().setCurrentObject);
    RedrawRequest::render();
}

}  // namespace morvane
