/*
 * Runs the voxel box job from a coroutine, then edits the finished vertices and gives the node's
 * renderer a newly built mesh. A job that fails or yields no mesh leaves the renderer as it was.
 */
#include "meshops/VoxelCube.h"

#include "core/RedrawRequest.h"
#include "core/ThreadedJobOwner.h"
#include "meshops/DMesh3Functions.h"
#include "platform/base/Log.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/Node.h"

#include <vector>

namespace morvane {

void VoxelCube::start() { startTask(core()); }

Task VoxelCube::core() {
    job = makeJob<ThreadVoxelBox>();
    job->Start();
    Log::info("started");
    // The job's state and result are read only after this wait, when its thread has finished with
    // them.
    co_await ThreadedJobOwner::untilEnded(*job);
    Log::info("ended");
    if (job->state() != ThreadedJob::State::Done || !job->resultMesh) {
        if (!job->failure.empty()) Log::warning("voxel box: " + job->failure);
        co_return;
    }
    const std::shared_ptr<Mesh> converted = DMesh3Functions::DMeshToSceneMesh(*job->resultMesh, false, true);
    if (!converted) co_return;
    std::vector<Vector3> positions(converted->vertices().begin(), converted->vertices().end());
    // Scaling x and z but not y pulls the vertices towards the y axis at their own height. The
    // size check covers short results: with 7 vertices only 5 and 6 move.
    for (std::size_t v = 5; v <= 8 && v < positions.size(); ++v) {
        positions[v].x *= 0.5f;
        positions[v].z *= 0.5f;
    }
    auto mesh = std::make_shared<Mesh>("voxel box");
    mesh->markDynamic();
    mesh->setVertices(positions);
    mesh->setNormals(converted->normals());
    mesh->setTriangles(converted->indices());
    if (converted->colors().size() == positions.size()) mesh->setColors(converted->colors());
    // The normals copied above belong to the shape before the vertices moved, so they are computed
    // again here.
    mesh->recalculateNormals();
    mesh->recalculateBounds();
    if (MeshRenderer* shown = node().getComponent<MeshRenderer>()) shown->setMesh(mesh);
    RedrawRequest::render();
}

}  // namespace morvane
