// The mesh menu's topology commands: uniform remesh, voxel remesh, extrude, extract, and extract
// and extrude.

#include "meshops/MeshManager.h"

#include "core/Objects.h"
#include "core/ThreadedJobOwner.h"
#include "core/Translator.h"
#include "core/WaitingScreen.h"
#include "core/popMessage.h"
#include "meshops/ExtractJob.h"
#include "meshops/ExtrudeJob.h"
#include "meshops/MeshOpsText.h"
#include "meshops/MeshWriteBack.h"
#include "meshops/OutputEstimate.h"
#include "core/RaisedFlag.h"
#include "meshops/RemeshJob.h"
#include "meshops/voxelremesh_job.h"
#include "platform/base/NumberFormat.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace morvane {
namespace {

// Reports unreadable text itself, quoting what was typed, so a caller only has to return on an
// empty result.
std::optional<float> readNumber(const std::string& text) {
    const std::optional<float> value = NumberFormat::parseFloat(text);
    if (!value) popMessage::show(MeshOpsText::fill("@meshops_not_a_number", {text}), popMessage::type::alert);
    return value;
}

}  // namespace

// Checks the input and estimates the size of the result; the work itself is in startRemesh, which
// whenAllowed is given as the step to run.
void MeshManager::remesh() {
    Objects* record = topologyObject();
    if (!record) return;
    const std::optional<float> length = readNumber(remeshinput);
    if (!length) return;
    // Written as a negated test so that NaN is refused too: every comparison with NaN is false,
    // and a plain "less than" would let it through.
    if (!(*length >= kMinEdgeLength)) {
        popMessage::show("Edge length is too small", popMessage::type::alert);
        return;
    }
    const Mesh& mesh = *record->mesh;
    // Measured on the unscaled vertices, so the edge length is weighed in the mesh's own units,
    // unlike the voxel size below.
    const double area = OutputEstimate::surfaceArea(mesh.vertices(), mesh.indices());
    whenAllowed(OutputEstimate::remeshVertices(area, *length), "@meshops_use_longer_edges",
                [this, edge = *length] { startRemesh(edge); });
}

// Looks the object up again instead of receiving it, so the step handed to whenAllowed holds no
// record pointer that could go stale.
void MeshManager::startRemesh(float edgeLength) {
    Objects* record = topologyObject();
    if (!record) return;
    auto job = makeJob<RemeshJob>();
    // True here and GlossMetal::carry below belong together, as in the voxel remesh.
    copyInputs(*record, *job, true);
    job->threeshold = edgeLength;
    job->iterations = kRemeshIterations;
    job->smooth = remeshsmooth;
    job->preserve_topology = ue_Toggle_preserve_topology;
    startMeshJob<RemeshJob>(std::move(job), "Remeshing", "remesh failed", [](RemeshJob& done, Objects& target) {
        MeshWriteBack::apply(target, done, MeshWriteBack::GlossMetal::carry);
    });
}

void MeshManager::voxel_remesh() {
    Objects* record = topologyObject();
    if (!record) return;
    const std::optional<float> size =
        positiveSize(ue_Edittext_voxel_size, kDefaultVoxelSize, "@meshops_voxel_size_above_zero");
    if (!size) return;
    // Only the object's own scale is used for the check and the estimate, not that of any parent
    // node.
    const Vector3 scale = record->node->transform().localScale();
    // The result is later brought back by undoing this scale, and an axis flattened to zero cannot
    // be undone.
    if (!(scale.x != 0.0f && scale.y != 0.0f && scale.z != 0.0f)) {
        popMessage::show(Translator::getValueIfRefrence("@meshops_voxel_remesh_failed") +
                             ": the object's scale has a zero axis",
                         popMessage::type::alert);
        return;
    }
    const Mesh& mesh = *record->mesh;
    // Takes the scale along, because the voxel size refers to the object at its scaled size.
    const double area = OutputEstimate::axisProjectedArea(mesh.vertices(), mesh.indices(), scale);
    whenAllowed(OutputEstimate::voxelVertices(area, *size), "@meshops_use_larger_voxels",
                [this, size = *size] { startVoxelRemesh(size); });
}

void MeshManager::startVoxelRemesh(float voxelSize) {
    Objects* record = topologyObject();
    if (!record) return;
    auto job = makeJob<voxelremesh_job>();
    record->mesh->recalculateBounds();
    copyInputs(*record, *job, true);
    // Meshed at the scaled size, so that the cells are cubes as the object is shown.
    const Vector3 scale = record->node->transform().localScale();
    // Only the job's copy of the vertices is scaled; the object's own mesh keeps its coordinates
    // while the job runs.
    for (Vector3& v : job->verts) v = to_world_space(v, scale);
    job->voxel_size = voxelSize;
    startMeshJob<voxelremesh_job>(std::move(job), "", "@meshops_voxel_remesh_failed",
                                  [scale](voxelremesh_job& done, Objects& target) {
                                      // Uses the scale captured at the start, not the object's
                                      // present one. A vertex at x = 3 under scale 2 is meshed at
                                      // 6 and must come back to 3, even if the object has been
                                      // rescaled meanwhile.
                                      for (Vector3& v : done.verts_res) v = to_local_space(v, scale);
                                      if (MeshWriteBack::apply(target, done, MeshWriteBack::GlossMetal::carry))
                                          popMessage::show("voxel remeshed");
                                  });
}

// The vertex count is checked through whenAllowed before any work starts: a mesh of 10000 vertices
// is put forward as 20000.
void MeshManager::extrude() {
    Objects* record = topologyObject();
    if (!record) return;
    const std::optional<float> thickness = positiveSize(edittext_thickness, 0.0f, "@meshops_thickness_above_zero");
    if (!thickness) return;
    // Every vertex gets a copy, and each boundary edge a quad.
    whenAllowed(2.0 * double(record->mesh->vertexCount()), "@meshops_decimate_first",
                [this, thickness = *thickness] { startExtrude(thickness); });
}

void MeshManager::startExtrude(float thickness) {
    Objects* record = topologyObject();
    if (!record) return;
    auto job = makeJob<ExtrudeJob>();
    copyInputs(*record, *job, false);
    job->thickness = thickness;
    startMeshJob<ExtrudeJob>(std::move(job), "Extruding", "@meshops_extrude_failed", [](ExtrudeJob& done, Objects& target) {
        MeshWriteBack::apply(target, done, MeshWriteBack::GlossMetal::reset);
    });
}

void MeshManager::extract() {
    // Once this has passed, the current object can be dereferenced below without another check.
    if (!topologyObject()) return;
    if (busy_) {
        popMessage::show("@meshops_busy", popMessage::type::alert);
        return;
    }
    const Objects& record = *ObjectsManager::dis->currentObject;
    // The target goes in as ids, not as a pointer, so the task can find out for itself whether the
    // object still exists.
    startTask(extractCore(JobTarget{record.id, record.mesh_id}, false, 0.0f));
}

void MeshManager::extract_and_extrude() {
    if (!topologyObject()) return;
    if (busy_) {
        popMessage::show("@meshops_busy", popMessage::type::alert);
        return;
    }
    // Unreadable or infinite input becomes 0. The extrude flag stays true, so the piece is still
    // placed like its source but gets no thickness; a negative number ends the same way.
    const float thickness = NumberFormat::parseFloat(edittext_thickness).value_or(0.0f);
    const Objects& record = *ObjectsManager::dis->currentObject;
    startTask(extractCore(JobTarget{record.id, record.mesh_id}, true, std::isfinite(thickness) ? thickness : 0.0f));
}

// A coroutine shared by both extract commands: it runs the extract job, then if asked the extrude
// job on its result, and only then builds the scene node and the record. The parameters are taken
// by value because they must outlive the caller's statement across each co_await.
Task MeshManager::extractCore(JobTarget target, bool extrude, float thickness) {
    // Runs `job` and tells whether it ended with a result; failures have had their toast.
    auto runJob = [](MeshJob& job, std::string_view failureText) -> Task {
        Task run = ThreadedJobOwner::run(job, ThreadedJobOwner::Steps());
        co_await std::move(run);
        // A job that finished but refused its input is reported here. Any other end state gets no
        // toast from this lambda.
        if (job.state() == ThreadedJob::State::Done && !job.success) reportRefusal(job, failureText);
    };
    // The awaited task hands back no result, so each run has to be followed by this test before
    // the job's output is used.
    auto succeeded = [](const MeshJob& job) { return job.state() == ThreadedJob::State::Done && job.success; };

    // Both locals last as long as the coroutine, waits and early co_returns included. While busy_
    // is up, the extract commands turn a second request away.
    RaisedFlag busy(busy_);
    WaitingScreen::Hold screen = WaitingScreen::hold("Extracting");
    Objects* source = resolve(target);
    if (!source) co_return;

    auto extractJob = makeJob<ExtractJob>();
    copyInputs(*source, *extractJob, false);
    // The new object stands where the source stands, or at the origin for a plain extract.
    const Transform& placement = source->node->transform();
    // Placement is copied before the first wait, since the source may be deleted while the job
    // runs. Neither source nor placement is used after this block.
    const Vector3 position = extrude ? placement.localPosition() : Vector3::zero;
    const Quaternion rotation = extrude ? placement.localRotation() : Quaternion::identity;
    const Vector3 scale = extrude ? placement.localScale() : Vector3::one;
    Task extracting = runJob(*extractJob, "@meshops_extract_failed");
    co_await std::move(extracting);
    if (!succeeded(*extractJob)) co_return;
    // The job can succeed and still yield no triangles; that is told to the user and no object is
    // made.
    if (extractJob->tris_res.empty()) {
        popMessage::show("@meshops_nothing_masked", popMessage::type::alert);
        co_return;
    }

    auto mesh = std::make_shared<Mesh>("Extracted");
    // Has to come before the extrusion, which takes its normals from this mesh and not from the
    // extract job.
    MeshWriteBack::fill(*mesh, *extractJob);
    if (extrude && thickness > 0.0f) {
        auto extrudeJob = makeJob<ExtrudeJob>();
        extrudeJob->verts = extractJob->verts_res;
        extrudeJob->norms.assign(mesh->normals().begin(), mesh->normals().end());
        extrudeJob->tris = extractJob->tris_res;
        extrudeJob->cols = extractJob->cols_res;
        extrudeJob->thickness = thickness;
        Task extruding = runJob(*extrudeJob, "@meshops_extrude_failed");
        co_await std::move(extruding);
        if (!succeeded(*extrudeJob)) co_return;
        // A text returned here is the reason why the result cannot be used, and is shown as it is.
        if (const std::string why = MeshWriteBack::problem(*extrudeJob); !why.empty()) {
            popMessage::show(why, popMessage::type::alert);
            co_return;
        }
        // Replaces the extracted surface in the same mesh, so the code below is the same with and
        // without extrusion.
        MeshWriteBack::fill(*mesh, *extrudeJob);
    }

    // Fetched only now, after the last wait, because a pointer taken earlier might no longer be
    // valid.
    ObjectsManager* manager = ObjectsManager::dis;
    if (!manager || !manager->sculptMat) {
        popMessage::show("@meshops_no_material", popMessage::type::error);
        co_return;
    }
    Node& node = Node::create("Extracted");
    node.transform().setLocalPosition(position);
    node.transform().setLocalRotation(rotation);
    node.transform().setLocalScale(scale);
    node.addComponent<MeshRenderer>(mesh, std::make_shared<Material>(*manager->sculptMat));
    std::optional<std::vector<Color>> colors;
    // Only the placed variant passes the colours on; a plain extract hands over an empty optional.
    if (extrude) colors.emplace(mesh->colors().begin(), mesh->colors().end());
    Objects* created = manager->CreateNewObject(-1, &node, false, nullptr, ObjectsManager::Object_type::topology,
                                                std::move(colors), true, "Extracted");
    // The node is already in the scene, so it has to be removed when no record takes it on.
    if (!created) {
        node.destroy();
        popMessage::show("@meshops_extract_failed", popMessage::type::error);
        co_return;
    }
    created->position = node.transform().position();
    created->matcap_index = 0;
    created->matcap_tint = Color::white;
}

}  // namespace morvane
