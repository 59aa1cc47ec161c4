// The object commands of the object list and the gizmo buttons: make current, show and hide,
// tick, rename, duplicate, delete (one or all ticked, with undo), select and show all, and
// the selection flash.

#include "core/ObjectsManager.h"

#include "core/CallHook.h"
#include "core/LightSettings.h"
#include "core/MeshOpsServices.h"
#include "core/NativeNative.h"
#include "core/Objects.h"
#include "core/ObjectsCreator.h"
#include "core/RedrawRequest.h"
#include "core/meshExtension.h"
#include "core/popMessage.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/base/Matrix4x4.h"
#include "platform/base/NumberFormat.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Light.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/NodeTemplate.h"

#include <array>
#include <unordered_set>

namespace morvane {
namespace {

using Objects = ObjectsManager::Objects;
using Type = ObjectsManager::Object_type;

/// The flash fades out at this rate per second (0.4 s).
constexpr float kFlashFadeRate = 2.5f;

// Draws the highlight over the object for 0.4 s and fades it out. The mesh is held by shared
// pointer, so it outlives its record if need be, and the node handle is tested before every pass,
// so a node destroyed halfway ends the flash.
Task flashTask(ObjectsManager* manager, NodeHandle node, std::shared_ptr<Mesh> mesh) {
    co_await nextFrame();
    // The step is added after the wait, so the first pass draws with x = 0 at full strength.
    // Unscaled time keeps the length the same when the game clock is slowed or paused.
    for (float x = 0.0f; x < 1.0f / kFlashFadeRate && node && manager->highlight_material;
         x += Clock::main().unscaledDeltaTime()) {
        Color colour = manager->highligh_color;
        // Alpha falls linearly: at x = 0.1 it is 0.75, at x = 0.2 it is 0.5, and at 0.4 it would
        // reach 0, where the loop ends. The clamp keeps rounding from pushing it out of 0 to 1.
        colour.a = Mathf::Clamp01(1.0f - kFlashFadeRate * x);
        manager->highlight_material->setColor("_Color", colour);
        const Transform& placement = node->transform();
        Graphics::drawMesh(mesh, Matrix4x4::TRS(placement.position(), placement.rotation(), placement.localScale()),
                           manager->highlight_material, 0);
        RedrawRequest::render();
        co_await nextFrame();
    }
    // The last pass still drew a faint overlay, so one more redraw is needed to show the scene
    // without it.
    RedrawRequest::render();
    co_await nextFrame();
}

/// A copy of the mesh's vertices, normals, colours and triangles.
std::shared_ptr<Mesh> copyMeshArrays(const Mesh& source) {
    auto mesh = std::make_shared<Mesh>(source.name());
    meshExtension::setIndex(*mesh);
    mesh->clear();
    mesh->setVertices(source.vertices());
    mesh->setNormals(source.normals());
    mesh->setColors(source.colors());
    mesh->setTriangles(source.indices());
    return mesh;
}

}  // namespace

// Refreshes the whole list rather than one row, because the row that was current before changes as
// well.
void ObjectsManager::clickedObjBtn(Objects& Object) {
    setCurrentObject(&Object, false, false, true);
    highligh_object(Object);
    callHook(hooks.objectListUpdateAllButtons);
}

// The flag active is the user's choice and is kept apart from deleted; nodes show when active is
// set and deleted is not. No undo step is recorded, and setData later follows whatever active
// holds by then.
void ObjectsManager::toggleShowHideObject(Objects& Object) {
    Object.active = !Object.active;
    Object.setNodesVisible(Object.active && !Object.deleted);
    callHook(hooks.objectListUpdateButton, Object);
    notifyOthers();
    RedrawRequest::render();
}

// The tick is independent of the current object. It decides what delete_selected_objects collects,
// and changing it is not an undo step.
void ObjectsManager::toggleSelectedObject(Objects& Object) {
    Object.selected = !Object.selected;
    callHook(hooks.objectListUpdateButton, Object);
    notifyOthers();
}

void ObjectsManager::renameObject(Objects& Object) {
    NativeNative* bridge = NativeNative::instance;
    if (!bridge) {
        Log::error("no native bridge to ask for a name");
        return;
    }
    // The answer comes later: find the object again by its id, it may be gone by then.
    bridge->showDialogue1("", Object.name(), "Name of the Object", false, false, false, false,
                          [id = Object.id](const std::string& text) {
                              // The manager is looked up when the answer arrives instead of being
                              // captured, so an answer that comes after it is gone is dropped.
                              if (ObjectsManager* manager = ObjectsManager::dis)
                                  if (Objects* record = manager->get_object_by_id(id)) manager->applyName(text, *record);
                          });
}

// The name is kept on the node, so a record without a node takes no new name, though the list and
// the saved mark are still updated.
void ObjectsManager::applyName(std::string n, Objects& Object) {
    if (Object.node) Object.node->setName(std::move(n));
    callHook(hooks.objectListUpdateButton, Object);
    // A rename adds no undo step, so the history position alone would still look saved. Dropping
    // the saved serial stops undo or redo from reporting the scene as saved until it is marked
    // again.
    forgetSavedState();
    callHook(hooks.sceneInfoSetSaved, false);
    callHook(hooks.shellUpdateInfo);
}

// Returns the name with the lowest free number: with "Cube" and "Cube (1)" in the list, "Cube"
// gives "Cube (2)". An existing suffix is not stripped, so "Cube (1)" gives "Cube (1) (1)".
// Deleted records still in the list keep their names reserved.
std::string ObjectsManager::find_name(std::string_view name) const {
    // Every name in use counts, whatever the order of the list, so the result is really free.
    std::unordered_set<std::string> taken;
    for (const std::unique_ptr<Objects>& record : objects_list) taken.insert(record->name());
    for (int n = 1;; ++n) {
        std::string candidate = std::string(name) + " (" + NumberFormat::toString(n) + ")";
        if (!taken.contains(candidate)) return candidate;
    }
}

// Copies a topology object or a light and returns the new record. Null means there is no record to
// hand back, which includes metaballs: their copy is left to a hook, so callers must not read null
// as a failure.
ObjectsManager::Objects* ObjectsManager::duplicateObject(Objects& Object) {
    if (Object.object_type == Type::metaball) {
        callHook(MeshOpsServices::instance().liveBooleanDuplicate, Object);
        return nullptr;
    }
    const std::string newName = find_name(Object.name());
    const bool isLight = Object.object_type == Type::light;
    if (Object.object_type != Type::topology && !isLight) {
        popMessage::show("@cant_duplicate_yet");
        return nullptr;
    }
    const ObjectsCreator* creator = ObjectsCreator::instance;
    // Whatever the copy needs is checked before a node is made, so a refusal leaves nothing behind
    // to remove. Lights also need their template.
    if (!Object.node || !Object.mesh || !sculptMat || (isLight && (!creator || !creator->template_light))) {
        Log::error("cannot duplicate " + Object.name() + ": its node, mesh or the templates are missing");
        return nullptr;
    }

    // A light starts from the template because it brings child nodes, among them the "light" child
    // looked up below; a topology object starts from a bare node.
    Node& node = isLight ? creator->template_light->instantiate() : Node::create(Object.name());
    node.setName(newName);
    const Transform& source = Object.node->transform();
    node.transform().setPositionAndRotation(source.position(), source.rotation());
    node.transform().setLocalScale(source.localScale());
    // The template may bring a renderer of its own, while a bare node has none yet.
    auto* renderer = node.getComponent<MeshRenderer>();
    if (!renderer) renderer = &node.addComponent<MeshRenderer>();
    // The arrays are copied, not shared, so sculpting one of the two objects leaves the other
    // unchanged.
    renderer->setMesh(copyMeshArrays(*Object.mesh));
    // The copy owns its material instance, also when a template gave it a shared one.
    renderer->setMaterial(std::make_shared<Material>(*sculptMat));

    // Colours are handed over when there is exactly one per vertex. A mesh of 500 vertices with no
    // colours passes an empty optional instead of an array that does not fit.
    std::optional<std::vector<Color>> colours;
    if (Object.mesh->colors().size() == Object.mesh->vertexCount())
        colours.emplace(Object.mesh->colors().begin(), Object.mesh->colors().end());
    // The index -1 is not looked at, because a node is given. The gloss and metalness arrays are
    // copied into the call, so the source keeps its own.
    Objects* copy = CreateNewObject(-1, &node, false, nullptr, Object.object_type, std::move(colours), true, newName,
                                    false, Object.glossiness, Object.metalness);
    // CreateNewObject does not destroy a node it was given, so the copy's node has to be removed
    // here.
    if (!copy) {
        node.destroy();
        return nullptr;
    }
    copy->position = node.transform().position();
    copy->matcap_index = Object.matcap_index;
    copy->matcap_tint = Object.matcap_tint;

    if (isLight) {
        copyLightSettings(Object, *copy);
        // The Light component must be found before the settings are applied below, since that call
        // receives nothing but the record. A template without the child leaves the pointer null.
        Node* lightChild = node.findChild("light");
        copy->light = lightChild ? lightChild->getComponent<Light>() : nullptr;
        if (hooks.lightDisplayLink) copy->objectLight_Directional = hooks.lightDisplayLink(node, *copy);
        ObjectsCreator::apply_light_settings(*copy);
        callHook(hooks.lightPanelUpdateUi, true);
        callHook(hooks.lightUpdateVisual, *copy);
    }
    if (!toggle_use_global_material) callHook(hooks.matSelectionSelectMat, Object.matcap_index);
    // Axes are stored as 0 to 2 and the hook counts from 1, so axis 2 is passed as 3. A negative
    // value means the object is not mirrored.
    if (Object.mirrorAxes >= 0 && Object.mirrorAxes <= 2) callHook(hooks.mirrorMirrorObject, Object.mirrorAxes + 1);
    callHook(hooks.objectListRefreshLayout);
    RedrawRequest::render();
    return copy;
}

void ObjectsManager::deleteObject(Objects& Object) {
    const std::array<Objects*, 1> one{&Object};
    deleteMultiObjects(one, false);
}

// Deletes by hiding and recording, so undo can bring the objects back; the records stay in the
// list until trimToLimit finds that no step refers to them.
void ObjectsManager::deleteMultiObjects(std::span<Objects* const> records, bool add_to_current_stack) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        Objects& record = *records[i];
        record.setNodesVisible(false);
        // Must be set before newMeshData, which copies the flag into the snapshot. In the other
        // order, redoing the step would restore the object as not deleted.
        record.deleted = true;
        // The first record opens a step and the later ones join it: three ticked objects give one
        // step, so a single undo restores the three together.
        record.newMeshData(0, false, "", add_to_current_stack || i > 0);
        undoRedo(0);
        callHook(hooks.objectListUpdateButton, record);
    }
    notifyOthers();
    callHook(hooks.objectListRefreshLayout);
    RedrawRequest::render();
}

void ObjectsManager::delete_selected_objects() {
    // Recording a deletion can trim the history and destroy old records, so the pointers are
    // gathered before the first deletion instead of while walking the list.
    std::vector<Objects*> ticked;
    for (const std::unique_ptr<Objects>& record : objects_list)
        if (record->selected && !record->deleted) ticked.push_back(record.get());
    if (ticked.empty()) {
        popMessage::show("@no_objects_selected");
        return;
    }
    deleteMultiObjects(ticked, false);
}

void ObjectsManager::toggle_select_all(bool on) {
    for (const std::unique_ptr<Objects>& record : objects_list)
        if (!record->deleted) record->selected = on;
    callHook(hooks.objectListUpdateAllButtons);
    notifyOthers();
    RedrawRequest::render();
}

void ObjectsManager::toggle_visible_all(bool on) {
    for (const std::unique_ptr<Objects>& record : objects_list) {
        // Set on deleted records too, so one that comes back through undo follows the latest show
        // or hide all. Its nodes stay hidden for now.
        record->active = on;
        if (!record->deleted) record->setNodesVisible(on);
    }
    callHook(hooks.objectListUpdateAllButtons);
    notifyOthers();
    RedrawRequest::render();
}

void ObjectsManager::objects_menu_more_clicked(int index) {
    switch (index) {
        case 0: toggle_select_all(true); break;
        case 1: toggle_select_all(false); break;
        case 2: toggle_visible_all(true); break;
        case 3: toggle_visible_all(false); break;
        default: Log::error("no object list menu item " + std::to_string(index)); break;
    }
}

// An id that no longer has a record is ignored without a message.
void ObjectsManager::objectOptions(int id, int op) {
    if (Objects* record = findObjectById(id)) actionObject(*record, op);
}

void ObjectsManager::actionObject(Objects& obj, int action) {
    switch (action) {
        case 0: renameObject(obj); break;
        case 1: duplicateObject(obj); break;
        case 2: deleteObject(obj); break;
        default: Log::error("no object action " + std::to_string(action)); break;
    }
}

void ObjectsManager::deleteObjectGizmo() {
    // A deleted object can stay current; deleting it again would only add an empty step.
    if (!currentObject || currentObject->deleted) return;
    deleteObject(*currentObject);
    popMessage::show("@deleted");
}

void ObjectsManager::duplicateObjectGizmo() {
    if (!currentObject || currentObject->deleted) return;
    // A null result shows no message here; duplicateObject has by then shown or logged its own
    // reason, or passed a metaball on.
    if (duplicateObject(*currentObject)) popMessage::show("@duplicated");
}

void ObjectsManager::highligh_object(Objects& obj) {
    if (obj.object_type != Type::topology || !obj.node || !obj.mesh || !highlight_material) return;
    if (!node().activeInHierarchy()) return;
    // The task gets the node and the mesh but not the record, so the record may be destroyed while
    // the flash is still running.
    startTask(flashTask(this, obj.node, obj.mesh));
}

}  // namespace morvane
