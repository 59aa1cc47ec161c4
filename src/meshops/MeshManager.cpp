/*
 * Carries a menu command from its checks on the main thread through a worker job and back to the
 * scene. topologyObject, positiveSize and whenAllowed turn a command away before any work starts,
 * and copyInputs fills the job. startMeshJob then notes which object and mesh the job belongs to,
 * and meshJobCore waits for the run and looks that pair up again before it lets the result be
 * applied. The manager also registers hooks and a listener that refer to it, which onDestroy takes
 * back.
 */
#include "meshops/MeshManager.h"

#include "core/Message.h"
#include "core/MeshOpsServices.h"
#include "core/Objects.h"
#include "core/SceneInfo.h"
#include "core/ThreadedJobOwner.h"
#include "core/WaitingScreen.h"
#include "core/popMessage.h"
#include "meshops/MeshJob.h"
#include "meshops/MeshOpsText.h"
#include "core/OutputBudget.h"
#include "core/RaisedFlag.h"
#include "core/RedrawRequest.h"
#include "platform/base/Log.h"
#include "platform/base/NumberFormat.h"
#include "platform/gfx/Mesh.h"
#include "platform/scene/Handle.h"

#include <cmath>
#include <utility>

namespace morvane {
namespace {

void askWithDialog(const std::string& text, std::function<void()> onYes) {
    Message("@meshops_large_mesh", text, Message::type::yes_no, "@yes", "@no", Message::icon::warning,
            std::move(onYes), nullptr, "@cancel", nullptr, false);
}

}  // namespace

MeshManager::MeshManager() {
    instance = this;
    confirm = askWithDialog;
}

MeshManager::~MeshManager() {
    if (instance == this) instance = nullptr;
}

// Both hooks capture this manager directly, so they must be cleared before it goes; onDestroy does
// that.
void MeshManager::awake() {
    instance = this;
    MeshOpsServices::instance().meshManagerSetCurrentObject = [this] { setCurrentObject(); };
    MeshOpsServices::instance().meshManagerUpdateTransformInput = [this] { updateTransformInput(); };
}

void MeshManager::start() {
    if (ObjectsManager* manager = ObjectsManager::dis)
        objectsListener_ = manager->addOnObjectsUpdated([this](const ObjectsManager::ObjectList& objects) {
            object_changed(objects);
        });
    set_decimate_type();
}

void MeshManager::onDestroy() {
    // The object manager may already be gone, and the id is still 0 when start() found none to
    // listen to.
    if (ObjectsManager::dis && objectsListener_) ObjectsManager::dis->onObjectsUpdated.remove(objectsListener_);
    objectsListener_ = 0;
    MeshOpsServices::instance().meshManagerSetCurrentObject = nullptr;
    MeshOpsServices::instance().meshManagerUpdateTransformInput = nullptr;
}

void MeshManager::setCurrentObject() {
    update_decimate_values();
    updateTransformInput();
}

MeshManager::Objects* MeshManager::topologyObject() const {
    ObjectsManager* manager = ObjectsManager::dis;
    Objects* record = manager ? manager->currentObject : nullptr;
    // The current object can still point at a record marked deleted, so a non-null pointer is not
    // enough.
    if (!record || record->deleted || !record->node || !record->mesh) {
        popMessage::show("@no_object_selected");
        return nullptr;
    }
    if (record->object_type != ObjectsManager::Object_type::topology) {
        popMessage::show("@not_mesh");
        return nullptr;
    }
    if (record->mesh->indices().empty() || record->mesh->topology() != MeshTopology::Triangles) {
        popMessage::show("@meshops_no_triangles");
        return nullptr;
    }
    return record;
}

MeshManager::Objects* MeshManager::resolve(const JobTarget& target) {
    ObjectsManager* manager = ObjectsManager::dis;
    Objects* record = manager ? manager->get_object_by_id(target.id) : nullptr;
    // A different mesh id means the object's mesh was replaced since the target was noted, and a
    // result computed from the old one no longer fits.
    if (!record || record->deleted || !record->mesh || record->mesh_id != target.meshId) return nullptr;
    return record;
}

std::optional<float> MeshManager::positiveSize(const std::string& text, float fallback, std::string_view refusal) {
    // The fallback stands in only for text that is no number: with a fallback of 0.02, "abc" gives
    // 0.02, but "0" and "-1" are refused. NaN fails the comparison with 0, and infinity fails the
    // finite test.
    const float value = NumberFormat::parseFloat(text).value_or(fallback);
    if (value > 0.0f && std::isfinite(value)) return value;
    popMessage::show(refusal, popMessage::type::alert);
    return std::nullopt;
}

// `start` may run before this returns, later from the dialog, or not at all. Callers must
// therefore do nothing after the call that relies on it, and it must own whatever it captures.
void MeshManager::whenAllowed(double predictedVertices, std::string_view refusalHint, std::function<void()> start) {
    const std::string count = SceneInfo::FormatNumber(std::int64_t(predictedVertices));
    switch (OutputBudget::judge(predictedVertices)) {
        case OutputBudget::Verdict::refuse:
            popMessage::show(MeshOpsText::fill("@meshops_too_many_vertices",
                                               {count, SceneInfo::FormatNumber(std::int64_t(OutputBudget::kMaxVertices))}) +
                                 "\n" + MeshOpsText::fill(refusalHint, {}),
                             popMessage::type::alert);
            return;
        case OutputBudget::Verdict::warn:
            // The answer may come after this manager is gone.
            if (confirm)
                confirm(MeshOpsText::fill("@meshops_large_result", {count}),
                        [self = Handle<MeshManager>(this), start = std::move(start)] {
                            if (self) start();
                        });
            return;
        case OutputBudget::Verdict::fine: start(); return;
    }
}

void MeshManager::copyInputs(Objects& record, MeshJob& job, bool withGlossMetal) {
    Mesh& mesh = *record.mesh;
    // This updates the live mesh itself, not just the job's copy.
    mesh.recalculateNormals();
    job.verts.assign(mesh.vertices().begin(), mesh.vertices().end());
    job.norms.assign(mesh.normals().begin(), mesh.normals().end());
    job.tris.assign(mesh.indices().begin(), mesh.indices().end());
    job.cols.assign(mesh.colors().begin(), mesh.colors().end());
    // With white filled in here, the colours match the vertices in number, which inputMesh
    // requires before it passes them on.
    if (job.cols.size() != job.verts.size()) job.cols.assign(job.verts.size(), Color::white);
    if (!withGlossMetal) return;
    const std::size_t n = job.verts.size();
    job.uvs2.resize(n);
    // Glossiness travels as the first uv component and metalness as the second. Vertices past the
    // end of either array get 0.5 and 0.
    for (std::size_t i = 0; i < n; ++i)
        job.uvs2[i] = {i < record.glossiness.size() ? record.glossiness[i] : 0.5f,
                       i < record.metalness.size() ? record.metalness[i] : 0.0f};
}

void MeshManager::reportRefusal(const MeshJob& job, std::string_view failureText) {
    // The toast says what failed in the command's own words; the kernel's reason, in its
    // terms, is for the log.
    Log::warning(std::string(failureText) + ": " + job.failure);
    popMessage::show(failureText);
    RedrawRequest::render();
}

TaskHandle MeshManager::startMeshJob(JobPtr<MeshJob> job, MeshJobSteps steps) {
    // The flag is only tested here; meshJobCore raises it.
    if (busy_) {
        popMessage::show("@meshops_busy", popMessage::type::alert);
        return {};
    }
    ObjectsManager* manager = ObjectsManager::dis;
    Objects* record = manager ? manager->currentObject : nullptr;
    if (!record || !record->mesh) {
        popMessage::show("@no_object_selected");
        return {};
    }
    // Ids are handed over instead of the record pointer, because the record may be deleted while
    // the job runs.
    return startTask(meshJobCore(std::move(job), JobTarget{record->id, record->mesh_id}, std::move(steps)));
}

// A coroutine that lives across the whole run. Its parameters are taken by value so that the job,
// the target and the steps stay in its frame while it is suspended; a reference to a caller's
// local would dangle by then.
Task MeshManager::meshJobCore(JobPtr<MeshJob> job, JobTarget target, MeshJobSteps steps) {
    RaisedFlag busy(busy_);
    WaitingScreen::Hold screen = WaitingScreen::hold(steps.waitingText);
    // Stays false unless onDone is called, which is how a finished run is told from one that threw
    // or was aborted.
    bool ended = false;
    // Named, not temporaries in the co_await: g++ 12 destroys such temporaries twice.
    ThreadedJobOwner::Steps runSteps;
    // Capturing by reference works because the flag sits in the coroutine frame, which outlives
    // the awaited run.
    runSteps.onDone = [&ended] { ended = true; };
    Task run = ThreadedJobOwner::run(*job, std::move(runSteps));
    co_await std::move(run);
    // Released before the outcome is looked at, so refusals, stale objects and successes alike
    // continue without the waiting screen.
    screen.release();
    // A job that threw has had its toast from the runner; an aborted one is stale.
    if (!ended) co_return;
    // The run can finish normally and still have been refused by the kernel; its result arrays are
    // not to be used then.
    if (!job->success) {
        reportRefusal(*job, steps.failureText);
        co_return;
    }
    // The wait let other main-thread work happen, so the object is looked up afresh. If it was
    // deleted or its mesh replaced, the result is dropped with a toast.
    Objects* record = resolve(target);
    if (!record) {
        popMessage::show("@meshops_object_changed", popMessage::type::alert);
        co_return;
    }
    // The job is still owned by this frame, so `apply` may move the result arrays out of it, but
    // must not keep a reference to it.
    steps.apply(*job, *record);
}

}  // namespace morvane
