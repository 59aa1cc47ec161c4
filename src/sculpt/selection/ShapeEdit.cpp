/*
 * Carries a finished screen shape through to an edited mesh in two halves around a background job.
 * start checks the current object, fills the job with copies of its arrays and launches it as a
 * task of the owner; apply runs when the job is done, finds the object again by id and writes back
 * the changed pages. The job is kept between edits, so its buffers belong to one run at a time.
 * Whether its plane is set decides, in both halves, between trimming positions and masking
 * colours.
 */
#include "sculpt/selection/ShapeEdit.h"

#include "core/ChangedVertices.h"
#include "core/CallHook.h"
#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "core/RedrawRequest.h"
#include "core/SculptingServices.h"
#include "core/ThreadedJobOwner.h"
#include "platform/base/Ray.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/Mesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "sculpt/Sculpter.h"
#include "sculpt/SculpterWidgets.h"

#include <algorithm>

namespace morvane {

ShapeEdit::ShapeEdit() = default;
ShapeEdit::~ShapeEdit() = default;

// The plane passes through both ray origins and along the second ray. Swapping the ends flips the
// normal but not where vertices land, because the job projects along it by signed distance. A line
// of zero length gives a zero normal, and the job then moves nothing.
TrimPlane ShapeEdit::trimPlane(const Camera& camera, Vector2 start, Vector2 end) {
    const Ray a = camera.screenPointToRay(Vector3(start, 0.0f));
    const Ray b = camera.screenPointToRay(Vector3(end, 0.0f));
    return {a.origin, Vector3::Cross(b.origin - a.origin, b.direction).normalized()};
}

// Without a brush engine this gives mask value 0 and no back-face test.
ShapeEdit::Settings ShapeEdit::Settings::ofBrush() {
    const Sculpter* engine = Sculpter::dis;
    return {engine && engine->isInvert ? 1.0f : 0.0f, engine && sculpter_widgets::isOn(engine->toggle_backface_masking)};
}

bool ShapeEdit::start(Component& owner, const Camera& camera, ScreenShape shape, Edit edit, Settings settings) {
    // A running job is still reading and writing the buffers that load would overwrite.
    if (running()) return false;
    ObjectsManager* manager = ObjectsManager::dis;
    ObjectsManager::Objects* record = manager ? manager->currentObject : nullptr;
    if (!record || record->deleted || !record->active || !record->mesh) return false;
    const Node* node = record->node.get();
    if (!node) return false;

    const Mesh& mesh = *record->mesh;
    const bool trim = edit == Edit::trim;
    // One job serves every edit of this owner, so its buffers are reused.
    if (!job_) job_ = makeJob<ShapeEditJob>();
    ShapeEditJob& job = *job_;
    // The job is reused, so a plane left from an earlier trim would turn this mask into a trim.
    job.plane.reset();
    // Must come before the shape is moved into the job, as it reads the line's ends.
    if (trim) job.plane = trimPlane(camera, shape.start(), shape.end());
    job.shape = std::move(shape);
    job.projection = ScreenProjection::of(camera, node->transform());
    job.backface = settings.backface;
    job.maskValue = settings.maskValue;
    // The normals only serve the back-face test.
    const bool normals = job.backface && job.shape.testsBackFaces();
    job.load(mesh.vertices(), normals ? mesh.normals() : std::span<const Vector3>(), mesh.colors());

    ThreadedJobOwner::Steps steps;
    // Ids are captured instead of the record, which may be deleted or given another mesh before
    // the job ends.
    steps.onDone = [this, id = record->id, meshId = record->mesh_id] { apply(id, meshId); };
    owner.startTask(ThreadedJobOwner::run(job, std::move(steps)));
    return true;
}

void ShapeEdit::apply(int objectId, int meshId) {
    ObjectsManager* manager = ObjectsManager::dis;
    ObjectsManager::Objects* record = manager ? manager->get_object_by_id(objectId) : nullptr;
    if (!record || record->deleted || !record->mesh || record->mesh_id != meshId) return;
    Mesh& mesh = *record->mesh;
    const ShapeEditJob& job = *job_;
    // The ranges below are computed from the job's vertex count and would not fit a mesh of
    // another size.
    if (mesh.vertexCount() != job.verts.size()) return;
    const bool trim = job.plane.has_value();

    ChangedVertices changes;
    const std::size_t n = job.verts.size();
    // Runs of changed pages go back as ranges.
    for (std::size_t page = 0; page < job.changedPages.size();) {
        // Flags 0 1 1 0 1 give two ranges, pages 1 to 2 and page 4. The last page may be partly
        // filled, so the count is cut at n.
        if (!job.changedPages[page]) {
            ++page;
            continue;
        }
        std::size_t last = page;
        while (last + 1 < job.changedPages.size() && job.changedPages[last + 1]) ++last;
        const std::size_t first = page * kSnapshotPageSize;
        const std::size_t count = std::min(n, (last + 1) * kSnapshotPageSize) - first;
        if (trim) mesh.setVertices(first, std::span<const Vector3>(job.verts).subspan(first, count));
        else mesh.setColors(first, std::span<const Color>(job.cols).subspan(first, count));
        changes.addRange(std::uint32_t(first), std::uint32_t(count));
        page = last + 1;
    }
    // Also the way out for a trim with a zero normal, whose page flags all stay 0.
    if (changes.empty()) return;
    if (trim) {
        mesh.recalculateBounds();
        mesh.recalculateNormals();
    }
    // The change list names only the pages written above, while a trim has also recalculated the
    // normals, so a trim passes no list.
    record->newMeshData(0, false, "", false, trim ? nullptr : &changes);
    manager->undoRedo(0);
    callHook(SculptingServices::instance().setCurrentObject);
    RedrawRequest::render();
}

}  // namespace morvane
