/*
 * Runs a mode in which copies stand in for the selected objects, a tap marks each as added,
 * removed or ignored, and a background job merges them. show() enters and leaves the mode,
 * build_list() makes one row and one copy node per source, and build_mesh() starts a build or
 * drops its result. build_mesh_core() gathers the copies in world space, awaits the job and shows
 * a preview, which build_object() turns into a scene object. show() flips isOn and build_mesh()
 * flips generated, so what either call does depends on the current state.
 */
#include "meshops/VoxelBoolean.h"

#include "core/Inputs.h"
#include "core/MeshOpsServices.h"
#include "core/Objects.h"
#include "core/RedrawRequest.h"
#include "core/SceneLayers.h"
#include "core/ThreadedJobOwner.h"
#include "core/Translator.h"
#include "core/popMessage.h"
#include "meshops/MeshWriteBack.h"
#include "meshops/OutputEstimate.h"
#include "meshops/VoxelBoolean_job.h"
#include "platform/base/Log.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <limits>

namespace morvane {
namespace {

// Merged world-space arrays of some rows.
struct Soup {
    std::vector<Vector3> verts, norms;
    std::vector<std::uint32_t> tris;
    int rows = 0;
    // Largest side of the smallest row's world bounds.
    double smallestExtent = std::numeric_limits<double>::infinity();

    // Appends one row in world space, so that rows with different transforms can share one list.
    // Indices are shifted by the vertices already present: after a row of 8 vertices, index 3 of
    // the next row becomes 11.
    void add(const Node& copy, const Mesh& mesh) {
        const Matrix4x4& toWorld = copy.transform().localToWorldMatrix();
        const Quaternion turn = copy.transform().rotation();
        const auto first = std::uint32_t(verts.size());
        // The bounds start inverted, so the first vertex replaces both. A mesh without vertices
        // leaves them inverted, and the test below keeps it out of smallestExtent.
        Vector3 lo = Vector3::one * std::numeric_limits<float>::max(), hi = -lo;
        for (Vector3 v : mesh.vertices()) {
            const Vector3 w = toWorld.MultiplyPoint3x4(v);
            lo = Vector3::Min(lo, w);
            hi = Vector3::Max(hi, w);
            verts.push_back(w);
        }
        for (Vector3 n : mesh.normals()) norms.push_back(turn * n);
        // Keeps one normal per vertex: missing ones become up, so the next row's normals still
        // line up with its vertices.
        norms.resize(verts.size(), Vector3::up);
        for (std::uint32_t i : mesh.indices()) tris.push_back(first + i);
        const Vector3 size = hi - lo;
        if (!mesh.vertices().empty())
            smallestExtent = std::min(smallestExtent, double(std::max({size.x, size.y, size.z})));
        ++rows;
    }
    double projectedArea() const { return OutputEstimate::axisProjectedArea(verts, tris); }
};

}  // namespace

VoxelBoolean::VoxelBoolean() {
    instance = this;
    MeshOpsServices& services = MeshOpsServices::instance();
    services.voxelBooleanIsOn = [] { return isOn; };
    services.voxelBooleanShow = [] {
        if (instance) instance->show();
    };
}

VoxelBoolean::~VoxelBoolean() {
    // If a newer object has taken over instance, the hooks now serve that one and must stay.
    if (instance != this) return;
    instance = nullptr;
    MeshOpsServices::instance().voxelBooleanIsOn = nullptr;
    MeshOpsServices::instance().voxelBooleanShow = nullptr;
}

// Makes the three looks once, from copies of the sculpting material so that its own tint is
// untouched. mat_add doubles as the done flag: while there is no manager or material nothing is
// made, and the next entry into the mode tries again.
void VoxelBoolean::makeLooks() {
    const ObjectsManager* manager = ObjectsManager::dis;
    if (mat_add || !manager || !manager->sculptMat) return;
    auto tinted = [&](Color tint) {
        auto look = std::make_shared<Material>(*manager->sculptMat);
        look->setColor("_Tint", tint);
        return look;
    };
    mat_add = tinted({0.45f, 0.85f, 0.5f, 1.0f});
    mat_remove = tinted({0.9f, 0.4f, 0.4f, 1.0f});
    mat_ignore = tinted({0.55f, 0.55f, 0.55f, 1.0f});
}

// Calls must alternate, as show() makes them: a second hide in a row would save the already
// reduced mask, and the sources would stay hidden after the restore.
void VoxelBoolean::hideSources(bool hide) {
    Camera* camera = main_camera ? main_camera : Camera::main();
    if (!camera) return;
    // The copies stand where the sources stand: only one of the two is drawn.
    const std::uint32_t sources = layerBit(SceneLayers::kCurrentObject) | layerBit(SceneLayers::kOtherObjects) |
                                  layerBit(SceneLayers::kCurrentWireframe) | layerBit(SceneLayers::kOtherWireframes);
    if (hide) {
        default_rendering_layers_ = camera->cullingMask;
        camera->cullingMask &= ~sources;
    } else {
        camera->cullingMask = default_rendering_layers_;
    }
}

void VoxelBoolean::onDestroy() {
    if (isOn) isOn = false;
    task_.stop();
}

// Toggles the mode. On entry the looks come before the list, because addRow() and update_objects()
// hand them to the renderers. On exit a build is dropped first, which also makes the copies active
// again; the rows are then kept in objects_copy, so the next build_list() can restore their
// states.
void VoxelBoolean::show() {
    isOn = !isOn;
    hideSources(isOn);
    if (isOn) {
        makeLooks();
        update_operation();
        build_list();
    } else {
        if (generated) build_mesh();
        objects_copy = objects;
        clearCopies();
    }
    for (NodeHandle& ui : ui_app)
        if (ui) ui->setActive(!isOn);
    if (ui_voxelboolen) ui_voxelboolen->setActive(isOn);
    onStateChanged.invoke();
    RedrawRequest::render();
}

void VoxelBoolean::update_operation() {
    static constexpr const char* names[] = {"union", "subtraction", "intersection"};
    static constexpr const char* descriptions[] = {"voxel_boolean_op_1", "voxel_boolean_op_2", "voxel_boolean_op_3"};
    const int item = std::clamp(operation, 0, 2);
    onOperationText.invoke(Translator::getValue(names[item]), Translator::getValue(descriptions[item]));
}

void VoxelBoolean::clearCopies() {
    if (!objects_holder_) return;
    // Walks backwards, so a child leaving the list cannot shift those still to visit.
    for (std::size_t i = objects_holder_->childCount(); i-- > 0;) objects_holder_->child(i).destroy();
}

void VoxelBoolean::build_list() {
    if (!objects_holder_) objects_holder_ = NodeHandle(&Node::create("VoxelBooleanCopies", &node()));
    clearCopies();
    objects.clear();
    ObjectsManager* manager = ObjectsManager::dis;
    if (manager) {
        using Type = ObjectsManager::Object_type;
        for (const auto& record : manager->objects_list)
            if (record->object_type == Type::topology && !record->deleted && record->selected && record->node &&
                record->node->activeInHierarchy())
                addRow(*record, *record->node);
        // Mirrors come in a second pass, after the sources' own nodes. The order matters to
        // build_object(), which may take the first row's position as the pivot.
        for (const auto& record : manager->objects_list)
            if (record->object_type == Type::topology && !record->deleted && record->selected && record->mirror_node &&
                record->mirror_node->activeInHierarchy())
                addRow(*record, *record->mirror_node);
    }
    update_objects();
}

void VoxelBoolean::addRow(ObjectsManager::Objects& record, Node& source) {
    if (!record.mesh) return;
    Objects row;
    row.id = source.instanceId();
    row.name = source.name();
    row.mesh = record.mesh;
    row.position = source.transform().position();
    row.scale = source.transform().localScale();
    row.rotation = source.transform().rotation();
    row.object_ = &record;
    // The state is found by the source node's id, so a record's node and its mirror keep separate
    // states. A node without an earlier row keeps the default.
    if (const Objects* before = findCopy(row.id)) row.state = before->state;
    Node& copy = Node::create(row.name, objects_holder_.get());
    copy.setLayer(kCopiesLayer);
    copy.transform().setPosition(row.position);
    copy.transform().setRotation(row.rotation);
    // The copy's parent has no scale, so the source's world scale is its local one.
    copy.transform().setLocalScale(source.transform().lossyScale());
    copy.addComponent<MeshRenderer>(record.mesh, mat_add);
    // The collider is what the ray in update() hits; copy_id leads from the hit node back to the
    // row.
    copy.addComponent<MeshCollider>(record.mesh);
    row.object_copy = NodeHandle(&copy);
    row.copy_id = copy.instanceId();
    objects.push_back(std::move(row));
}

void VoxelBoolean::update_objects() {
    for (Objects& row : objects) {
        if (!row.object_copy) continue;
        const std::shared_ptr<Material>& look = row.state == 0 ? mat_add : row.state == 1 ? mat_remove : mat_ignore;
        if (auto* renderer = row.object_copy->getComponent<MeshRenderer>()) renderer->setMaterial(look);
    }
    RedrawRequest::render();
}

void VoxelBoolean::change_state(Objects& row) {
    row.state = row.state == 0 ? 1 : row.state == 1 ? 2 : 0;
    update_objects();
}

VoxelBoolean::Objects* VoxelBoolean::findObject(int copy_id) {
    for (Objects& row : objects)
        if (row.copy_id == copy_id) return &row;
    return nullptr;
}

const VoxelBoolean::Objects* VoxelBoolean::findCopy(int id) const {
    for (const Objects& row : objects_copy)
        if (row.id == id) return &row;
    return nullptr;
}

// Turns a press on a copy into a state change. A press over the interface sets wasOverUI_, which
// lasts until the pointer is released, so that press cannot mark a copy behind a panel.
void VoxelBoolean::update() {
    if (!isOn) return;
    if (Inputs::down && Inputs::isOverUI) wasOverUI_ = true;
    if (!Inputs::hold && !Inputs::down) {
        wasOverUI_ = false;
        return;
    }
    // generated is set from the start of a build, so taps cannot change rows while the job runs or
    // the preview is shown.
    if (!Inputs::down || Inputs::touchCount >= 2 || wasOverUI_ || generated) return;
    Camera* camera = main_camera ? main_camera : Camera::main();
    if (!camera) return;
    const Ray ray = camera->screenPointToRay(Inputs::positon);
    const std::optional<RaycastHit> hit = Physics::raycast(ray, Physics::kInfinity, 1u << kCopiesLayer);
    if (!hit || !hit->node) return;
    if (Objects* row = findObject(hit->node->instanceId())) change_state(*row);
}

void VoxelBoolean::showCopies(bool copies) {
    if (objects_holder_) objects_holder_->setActive(copies);
    if (object_preview_) object_preview_->setActive(!copies);
    onStateChanged.invoke();
    RedrawRequest::render();
}

// Toggles between building and editing. generated is set before the task starts, so that
// abandonBuild() inside the task can clear it again.
void VoxelBoolean::build_mesh() {
    generated = !generated;
    if (generated) {
        task_ = startTask(build_mesh_core());
        return;
    }
    task_.stop();
    generated_mesh.reset();
    showCopies(true);
}

void VoxelBoolean::abandonBuild(std::string_view toast) {
    popMessage::show(toast, popMessage::type::alert);
    generated = false;
    generated_mesh.reset();
    showCopies(true);
}

Task VoxelBoolean::build_mesh_core() {
    objects_used.clear();
    const int type = std::clamp(operation, 0, 2);
    Soup add, remove;
    for (const Objects& row : objects) {
        if (row.state >= 2 || !row.object_copy || !row.mesh) continue;
        // A union puts added and removed rows into one list. The other two types split them by
        // state, and the check below then needs at least one row on each side.
        if (type == VoxelBoolean_job::union_ || row.state == 0) add.add(*row.object_copy, *row.mesh);
        else remove.add(*row.object_copy, *row.mesh);
        if (row.object_) objects_used.push_back(row.object_->id);
    }
    if (type != VoxelBoolean_job::union_ && (add.rows == 0 || remove.rows == 0)) {
        abandonBuild(Translator::getValue("voxel_boolean_warning2"));
        co_return;
    }
    if (type == VoxelBoolean_job::union_ && add.rows < 2) {
        abandonBuild(Translator::getValue("voxel_boolean_warning1"));
        co_return;
    }
    // An empty remove list has infinite extent and zero area, so for a union only the add list
    // influences the cell size.
    const std::optional<double> cube = VoxelBoolean_job::cubeSizeFor(
        resolution, std::min(add.smallestExtent, remove.smallestExtent), add.projectedArea() + remove.projectedArea());
    if (!cube) {
        abandonBuild(Translator::getValue("voxel_boolean_refused"));
        co_return;
    }

    job_ = makeJob<VoxelBoolean_job>();
    job_->verts = std::move(add.verts);
    job_->norms = std::move(add.norms);
    job_->tris = std::move(add.tris);
    job_->combined_remove_verts = std::move(remove.verts);
    job_->combined_remove_norms = std::move(remove.norms);
    job_->combined_remove_tris = std::move(remove.tris);
    job_->type = type;
    job_->resolution = resolution;
    job_->remesh = toggle_remesh;
    job_->cube_size = *cube;
    // This flag lives in the coroutine's frame, so the callback's reference to it stays valid
    // across the co_await.
    bool failed = false;
    Task run = ThreadedJobOwner::run(*job_, {"Building mesh", {}, [&failed](const std::string&) { failed = true; }});
    co_await std::move(run);
    if (failed) {
        generated = false;
        showCopies(true);
        co_return;
    }
    if (job_->state() != ThreadedJob::State::Done) co_return;  // cancelled or closed meanwhile
    if (!job_->success) Log::warning("voxel boolean: " + job_->failure);
    // A finished job may report no success, and a successful one may still hold arrays that do not
    // fit together. Both are tested here because fill() does not check.
    if (!job_->success || !MeshWriteBack::problem(*job_).empty()) {
        abandonBuild(Translator::getValue("voxel_boolean_no_result"));
        co_return;
    }
    auto mesh = std::make_shared<Mesh>("Voxel_Merged");
    MeshWriteBack::fill(*mesh, *job_);
    job_.reset();
    generated_mesh = mesh;
    if (!object_preview_) {
        Node& preview = Node::create("VoxelBooleanPreview", &node());
        preview.setLayer(kCopiesLayer);
        preview.addComponent<MeshRenderer>(nullptr, mat_add);
        object_preview_ = NodeHandle(&preview);
    }
    object_preview_->getComponent<MeshRenderer>()->setMesh(mesh);
    showCopies(false);
}

void VoxelBoolean::build_object() {
    if (!resultShown()) return;
    ObjectsManager* manager = ObjectsManager::dis;
    if (!manager) return;
    const std::shared_ptr<Material>& base = material_object ? material_object : manager->sculptMat;
    if (!base) {
        popMessage::show("@meshops_no_material", popMessage::type::error);
        return;
    }
    // Edits a copy, so the generated mesh and its preview are unchanged if creating the object
    // fails, and the call can be repeated.
    auto mesh = std::make_shared<Mesh>(*generated_mesh);
    std::vector<Vector3> verts(mesh->vertices().begin(), mesh->vertices().end());
    Vector3 pivot = Vector3::zero;
    // 1 takes the first row's position, 2 the mean of the vertices, and other values leave the
    // origin. With pivot (2, 0, 0), a vertex at (3, 1, 0) is stored as (1, 1, 0), and the node
    // placed at the pivot brings it back.
    if (ue_pivot_place == 1 && !objects.empty()) pivot = objects.front().position;
    if (ue_pivot_place == 2 && !verts.empty()) {
        for (Vector3 v : verts) pivot += v;
        pivot = pivot / float(verts.size());
    }
    // The surface stays in place around the new pivot.
    for (Vector3& v : verts) v -= pivot;
    mesh->setVertices(verts);
    mesh->recalculateNormals();
    mesh->recalculateBounds();

    Node& result = Node::create("Voxel_Merged");
    result.transform().setLocalPosition(pivot);
    result.addComponent<MeshRenderer>(mesh, std::make_shared<Material>(*base));
    ObjectsManager::Objects* created =
        manager->CreateNewObject(-1, &result, false, nullptr, ObjectsManager::Object_type::topology);
    if (!created) {
        result.destroy();
        popMessage::show("@meshops_empty_result", popMessage::type::error);
        return;
    }
    if (ue_Toggle_delete_objects) {
        // Records are looked up again by id rather than kept as pointers, so one that no longer
        // exists since the build is skipped.
        std::vector<ObjectsManager::Objects*> used;
        for (int id : objects_used)
            if (ObjectsManager::Objects* record = manager->get_object_by_id(id)) used.push_back(record);
        manager->deleteMultiObjects(used, true);
    }
    // Both calls are toggles: build_mesh() ends the preview, then show() leaves the mode with
    // generated already cleared.
    build_mesh();
    show();
}

}  // namespace morvane
