// The mesh menu's decimation (with its live target read-out) and hole filling.

#include "meshops/MeshManager.h"

#include "core/Objects.h"
#include "core/Translator.h"
#include "core/popMessage.h"
#include "meshops/DecimateJob.h"
#include "meshops/HoleFillJob.h"
#include "meshops/MeshOpsText.h"
#include "meshops/MeshWriteBack.h"
#include "platform/base/NumberFormat.h"
#include "platform/gfx/Mesh.h"

#include <cmath>

namespace morvane {

// Gives nothing when there is no current topology object, which callers must tell apart from a
// target of 0. The percentage is rounded down: 50 percent of 1001 vertices is 500.5 and becomes
// 500.
std::optional<int> MeshManager::decimateTarget() const {
    const ObjectsManager* manager = ObjectsManager::dis;
    const Objects* record = manager ? manager->currentObject : nullptr;
    if (!record || !record->mesh || record->object_type != ObjectsManager::Object_type::topology) return std::nullopt;
    const int vertices = int(record->mesh->vertexCount());
    if (decimate_by_percentage) return int(std::floor(slider_decimate_percentage / 100.0f * float(vertices)));
    // Text that is not a whole number counts as 0, a target that decimate() then refuses.
    return NumberFormat::parseInt(edittext_decimate_vertex_count).value_or(0);
}

void MeshManager::set_decimate_type() {
    // The listeners learn the new mode before the target that was worked out under it.
    onDecimateType.invoke(decimate_by_percentage);
    update_decimate_values();
}

void MeshManager::update_decimate_values() {
    // Without a topology object no event is sent, so the read-out keeps its last number.
    if (const std::optional<int> target = decimateTarget()) onDecimateTarget.invoke(NumberFormat::toString(*target));
}

// The list is not needed, since decimateTarget looks up the current object itself.
void MeshManager::object_changed(const ObjectsManager::ObjectList& /*objects*/) { update_decimate_values(); }

void MeshManager::set_vert_count() {
    const ObjectsManager* manager = ObjectsManager::dis;
    const Objects* record = manager ? manager->currentObject : nullptr;
    if (!record || !record->mesh || record->object_type != ObjectsManager::Object_type::topology) return;
    // Suggests half of the vertices, rounded down by the integer division: 1001 gives 500. The
    // field is set before the events because both the text and the target are taken from it.
    edittext_decimate_vertex_count = NumberFormat::toString(int(record->mesh->vertexCount() / 2));
    onDecimateCountText.invoke(edittext_decimate_vertex_count);
    update_decimate_values();
}

void MeshManager::decimate() {
    Objects* record = topologyObject();
    if (!record) return;
    const int target = decimateTarget().value_or(0);
    const int vertices = int(record->mesh->vertexCount());
    // Both ends are excluded. A mesh of 1000 vertices accepts targets from 5 to 999, so 100
    // percent is cancelled just like an unreadable count.
    if (!(4 < target && target < vertices)) {
        popMessage::show("@canceled");
        return;
    }
    startDecimate(target);
}

void MeshManager::startDecimate(int target) {
    Objects* record = topologyObject();
    if (!record) return;
    auto job = makeJob<DecimateJob>();
    // The false goes together with GlossMetal::reset in the write-back below; the remesh jobs pass
    // true and write back with GlossMetal::carry. Keep the two choices in step.
    copyInputs(*record, *job, false);
    job->targetVertexCount = target;
    // The target is captured by value because the callback runs when the job has ended, after this
    // function has returned.
    startMeshJob<DecimateJob>(std::move(job), "@decimating", "@meshops_decimate_failed",
                              [target](DecimateJob& done, Objects& record) {
                                  // Tested before anything is written, so a result that saves no
                                  // vertices leaves the object alone: 1000 vertices in and 1000
                                  // out gives only the toast.
                                  if (done.verts_res.size() >= record.mesh->vertexCount()) {
                                      popMessage::show("@meshops_could_not_reduce", popMessage::type::alert);
                                      return;
                                  }
                                  // The toast names both the count reached and the count asked
                                  // for, since the two can differ, and appears only if the result
                                  // was applied.
                                  if (MeshWriteBack::apply(record, done, MeshWriteBack::GlossMetal::reset))
                                      popMessage::show(MeshOpsText::fill("@meshops_decimated",
                                                                         {NumberFormat::toString(done.reached),
                                                                          NumberFormat::toString(target)}));
                              });
}

void MeshManager::hole_fill() {
    Objects* record = topologyObject();
    if (!record) return;
    const std::optional<float> edge =
        positiveSize(edittext_hole_fill_edge_length, 0.0f, "@meshops_edge_length_above_zero");
    // Without a usable length the command ends before a job is made.
    if (!edge) return;
    auto job = makeJob<HoleFillJob>();
    copyInputs(*record, *job, false);
    job->edgeLength = *edge;
    job->smooth = toggle_hole_fill_smooth;
    startMeshJob<HoleFillJob>(std::move(job), "@filling_hole", "@did_not_fill", [](HoleFillJob& done, Objects& record) {
        // Nothing is announced unless the filled mesh was really written to the object.
        if (!MeshWriteBack::apply(record, done, MeshWriteBack::GlossMetal::reset)) return;
        std::string text = MeshOpsText::fill("@meshops_hole_filled", {NumberFormat::toString(done.loopVertexCount),
                                                                      NumberFormat::toString(done.newTriangleCount)});
        // Smoothing can fall through while the filling succeeds. The fill is then kept, and the
        // toast gains a sentence saying that the smoothing was not done.
        if (done.smooth && !done.smoothed) text += " " + Translator::getValue("meshops_not_smoothed");
        popMessage::show(text);
    });
}

}  // namespace morvane
