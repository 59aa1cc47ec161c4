/*
 * Keeps the list of scene objects and moves one of them at a time into the current role. New
 * records enter through registerNewObject, which gives them an id, a list entry and an undo
 * snapshot before selection. setCurrentObject then changes render layers and shared pointers first
 * and calls the panel hooks after, because those hooks take no record and have to find the new
 * selection already in place. The material commands choose between one scene-wide kind and the
 * kind stored on each record. Destruction runs the other way: row, history and selection let go of
 * a record before its memory is freed.
 */
#include "core/ObjectsManager.h"

#include "core/CallHook.h"
#include "core/GlobalMeshData.h"
#include "core/MeshOpsServices.h"
#include "core/Objects.h"
#include "core/RedrawRequest.h"
#include "core/SceneLayers.h"
#include "core/SculptingServices.h"
#include "platform/base/Log.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/gfx/ShaderGlobals.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cassert>

namespace morvane {
namespace {

// Null for kinds other than topology, and for a topology record whose controller was never linked,
// so callers must test the result.
Node* wireframeNode(const ObjectsManager::Objects& record) {
    if (record.object_type != ObjectsManager::Object_type::topology) return nullptr;
    Component* controller = record.objectWireframe.get();
    return controller ? &controller->node() : nullptr;
}

// Records that fail this test keep their own shader when applyMaterialShaders walks the list.
bool usesSceneMaterial(const ObjectsManager::Objects& record) {
    return record.object_type == ObjectsManager::Object_type::topology ||
           record.object_type == ObjectsManager::Object_type::vdm_plane;
}

}  // namespace

ObjectsManager::ObjectsManager() { dis = this; }

ObjectsManager::~ObjectsManager() {
    // A manager constructed later has already taken over `dis`; the check keeps the older one's
    // destruction from clearing it.
    if (dis == this) dis = nullptr;
}

void ObjectsManager::start() {
    currentObject = nullptr;
    currentObject_node.reset();
    dis = this;
    callHook(hooks.primitiveManagerLoadPrims, 0);
    notifyOthers();
}

std::vector<ObjectsManager::Object_type_detail> ObjectsManager::defaultTypeDetails() {
    // Starting point for each row: movable, scalable and rotatable by the struct's defaults, plus
    // the transform tab. The code below states only the differences.
    auto row = [](Object_type type) {
        Object_type_detail detail;
        detail.Object_type = type;
        detail.has_transform = true;
        return detail;
    };
    std::vector<Object_type_detail> rows;
    Object_type_detail topology = row(Object_type::topology);
    topology.has_mesh = topology.has_deformation = true;
    rows.push_back(topology);
    Object_type_detail light = row(Object_type::light);
    light.scalebale = false;
    light.has_light = true;
    rows.push_back(light);
    rows.push_back(row(Object_type::hair));
    rows.push_back(row(Object_type::particles));
    Object_type_detail vdm = row(Object_type::vdm_plane);
    vdm.movable = vdm.scalebale = vdm.rotatable = false;
    vdm.has_vdm = true;
    vdm.has_transform = false;
    rows.push_back(vdm);
    Object_type_detail shadowBox = row(Object_type::shadow_box);
    shadowBox.has_mesh = true;
    rows.push_back(shadowBox);
    Object_type_detail array = row(Object_type::array);
    array.has_array = true;
    rows.push_back(array);
    Object_type_detail metaball = row(Object_type::metaball);
    metaball.has_metaball = true;
    rows.push_back(metaball);
    return rows;
}

// Selection and lookup.

void ObjectsManager::setCurrentObject(Objects* Object, bool /*prepare*/, bool /*scroll*/, bool undoredo) {
    // Only a node still on the current-object layer is demoted, so nodes on other layers keep
    // theirs. This has to finish before the new object is promoted, or selecting the same object
    // again would leave it on the other-objects layer.
    for (const std::unique_ptr<Objects>& record : objects_list) {
        if (record->node && record->node->layer() == SceneLayers::kCurrentObject) {
            record->node->setLayer(SceneLayers::kOtherObjects);
            if (Node* wireframe = wireframeNode(*record)) wireframe->setLayer(SceneLayers::kOtherWireframes);
        }
        if (record->mirror_node) record->mirror_node->setLayer(SceneLayers::kOtherObjects);
    }
    // Clearing the selection ends here: the object-specific hooks further down are not called
    // without a record.
    if (!Object) {
        currentObject = nullptr;
        currentObject_node.reset();
        notifyOthers();
        callHook(hooks.objectListUpdateAllButtons);
        update_menu();
        return;
    }
    shaderGlobals().setInt("current_object_id", Object->id);
    currentObject_node = Object->node;
    currentObject = Object;
    if (Object->node) Object->node->setLayer(SceneLayers::kCurrentObject);
    if (Object->mirror_node) Object->mirror_node->setLayer(SceneLayers::kCurrentObject);
    if (Node* wireframe = wireframeNode(*Object)) wireframe->setLayer(SceneLayers::kCurrentWireframe);

    update_menu();
    callHook(hooks.gizmosSetGismos);
    callHook(SculptingServices::instance().setCurrentObject);
    callHook(hooks.shellUpdateInfo);
    // With the global material on, the picker shows the global matcap, so the object's own index
    // must not replace it.
    if (!toggle_use_global_material) callHook(hooks.matSelectionSetCurrentMat, Object->matcap_index);
    if (undoredo) undoRedo(0);
    callHook(hooks.mirrorSetUp);
    callHook(hooks.mirrorUpdateSelected);
    callHook(hooks.gizmosUpdateGizmos);
    callHook(hooks.objectListUpdateAllButtons);
    notifyOthers();
    callHook(MeshOpsServices::instance().meshManagerSetCurrentObject);
    RedrawRequest::render();
}

// Searches by the record's own id, which is a different number from the node instance id used by
// findObjectById.
ObjectsManager::Objects* ObjectsManager::get_object_by_id(int id) const {
    for (const std::unique_ptr<Objects>& record : objects_list)
        if (record->id == id) return record.get();
    return nullptr;
}

ObjectsManager::Objects* ObjectsManager::findObjectById(int instanceId) const {
    for (const std::unique_ptr<Objects>& record : objects_list)
        if (record->node && record->node->instanceId() == instanceId) return record.get();
    return nullptr;
}

// The result points into Object_Type_Details, so it is good only until that vector is changed.
const ObjectsManager::Object_type_detail* ObjectsManager::getTypeDetail(Object_type type) const {
    for (const Object_type_detail& detail : Object_Type_Details)
        if (detail.Object_type == type) return &detail;
    return nullptr;
}

ListenerId ObjectsManager::addOnObjectsUpdated(OnObjectsUpdated::Listener action) {
    return onObjectsUpdated.add(std::move(action));
}

void ObjectsManager::notifyOthers() {
    // Suppresses the top bar refresh along with the event; whoever sets the flag has to notify
    // once it is cleared.
    if (dontNotifyOthers) return;
    onObjectsUpdated.invoke(objects_list);
    update_top_bar();
}

ObjectsManager::Objects& ObjectsManager::registerNewObject(std::unique_ptr<Objects> record, bool set_as_selected) {
    assert(record);
    // The reference survives the move below because the list takes over the pointer while the
    // record stays at its address.
    Objects& added = *record;
    // Runs before the record joins the list, so the ids it is given to look at belong to the other
    // objects.
    added.generate_id(objects_list);
    if (added.node) {
        added.node->setLayer(SceneLayers::kOtherObjects);
        added.active = added.node->activeInHierarchy();
    }
    objects_list.push_back(std::move(record));
    added.newMeshData(2, false, "", add_data_to_current_stack_);
    callHook(hooks.objectListBuildButton, added);
    if (set_as_selected) setCurrentObject(&added, false, false, true);
    // setCurrentObject has already notified for a selected object; this call also covers one added
    // without selection.
    notifyOthers();
    RedrawRequest::render();
    return added;
}

// Menus and materials.

void ObjectsManager::update_top_bar() {
    // A deleted object can remain current, so having a pointer is not enough to show the button.
    callHook(hooks.topBarShowObjectButton, currentObject != nullptr && !currentObject->deleted);
    callHook(hooks.topBarRefreshLayout);
}

void ObjectsManager::update_menu() {
    update_top_bar();
    if (!currentObject || currentObject->deleted) return;
    const Object_type_detail* detail = getTypeDetail(currentObject->object_type);
    if (!detail) {
        Log::error("no capability row for object kind " + std::to_string(int(currentObject->object_type)));
        return;
    }
    // The order must match ObjectMenuTabs, since the entries are plain booleans. A light, for
    // example, gives false, false, true, false, false, true, false: the light and transform tabs.
    const ObjectMenuTabs tabs{detail->has_mesh,     detail->has_vdm,       detail->has_light,      detail->has_array,
                              detail->has_metaball, detail->has_transform, detail->has_deformation};
    callHook(hooks.objectMenuSetTabs, tabs, detail->icon);
    callHook(hooks.topBarRefreshLayout);
}

void ObjectsManager::show_menu_object() {
    if (currentObject && !currentObject->deleted) callHook(hooks.objectMenuOpen);
}

std::shared_ptr<Shader> ObjectsManager::GetShader(MaterialType materialType) const {
    switch (materialType) {
        case MaterialType::id_color: return shader_matcap_id_color;
        case MaterialType::standard: return shader_standard;
        // Both matcap and glass end up here.
        default: return shader_matcap;
    }
}

void ObjectsManager::applyMaterialShaders(bool useGlobal) {
    for (const std::unique_ptr<Objects>& record : objects_list) {
        if (!usesSceneMaterial(*record) || !record->material) continue;
        // The record's materialType is only read, so turning the global material off brings back
        // each object's own kind.
        record->material->setShader(GetShader(useGlobal ? global_material_type : record->materialType));
        if (record->mirror_node)
            if (auto* mirrorRenderer = record->mirror_node->getComponent<MeshRenderer>())
                mirrorRenderer->setMaterial(record->material);
    }
}

void ObjectsManager::use_global_material(bool on) {
    toggle_use_global_material = on;
    shaderGlobals().setInt("use_global_matcap", on ? 1 : 0);
    applyMaterialShaders(on);
    if (on) callHook(hooks.matSelectionSetCurrentMat, global_material_matcap_index);
    else if (currentObject) callHook(hooks.matSelectionSetCurrentMat, currentObject->matcap_index);
    callHook(hooks.matSelectionUpdateLayout);
    RedrawRequest::render();
}

void ObjectsManager::change_material(int index) {
    if (!currentObject) return;
    // Checked before the cast, so only 0 to 3 become a MaterialType; -1 or 4 is logged and changes
    // nothing.
    if (index < int(MaterialType::matcap) || index > int(MaterialType::glass)) {
        Log::error("no material kind " + std::to_string(index));
        return;
    }
    const auto type = MaterialType(index);
    if (toggle_use_global_material) {
        global_material_type = type;
        callHook(hooks.matSelectionSaveMaterialType, index);
        applyMaterialShaders(true);
    } else {
        currentObject->materialType = type;
        if (currentObject->material) currentObject->material->setShader(GetShader(type));
    }
    RedrawRequest::render();
}

void ObjectsManager::changeShading(std::span<const bool> itemsSelected) {
    // An empty span counts as the first item not being selected and gives 1, flat.
    currentShading = !itemsSelected.empty() && itemsSelected.front() ? 0 : 1;
    shaderGlobals().setInt("global_flat", currentShading);
    RedrawRequest::render();
}

void ObjectsManager::wireframe_toggled(bool isOn) {
    wireframe_on = isOn;
    RedrawRequest::render();
}

void ObjectsManager::set_show_pivots(bool on) {
    show_pivots = on;
    RedrawRequest::render();
}

void ObjectsManager::subdevideMesh() { callHook(SculptingServices::instance().Subdevide); }

std::string ObjectsManager::ReplaceAll(std::string_view str, std::string_view str_) {
    std::string result(str);
    // An empty pattern is found at position 0 every time, so the loop below would never end.
    if (str_.empty()) return result;
    // Removing one occurrence can join its neighbours into a new one, so repeat until none is left.
    for (std::size_t at = result.find(str_); at != std::string::npos; at = result.find(str_)) {
        // One pass copies the text between matches. Removing "ab" from "aabb" leaves "ab" after
        // the first pass and an empty string after the second. Each pass shortens the text, so the
        // loop ends.
        std::string next;
        next.reserve(result.size());
        std::size_t from = 0;
        for (; at != std::string::npos; at = result.find(str_, from)) {
            next.append(result, from, at - from);
            from = at + str_.size();
        }
        next.append(result, from, std::string::npos);
        result = std::move(next);
    }
    return result;
}

// Scene.

void ObjectsManager::destroy_object(Objects* Object) {
    auto it = std::find_if(objects_list.begin(), objects_list.end(),
                           [&](const std::unique_ptr<Objects>& record) { return record.get() == Object; });
    // The pointer is only compared until here, so null or a record not in the list is ignored.
    if (it == objects_list.end()) return;
    if (Object->button_root) {
        Object->button_root->destroy();
        callHook(hooks.objectListRowsChanged);
    }
    // History must drop its references while the record still exists; an undo step reaching it
    // later would use freed memory.
    forgetInHistory(Object);
    if (currentObject == Object) {
        currentObject = nullptr;
        currentObject_node.reset();
    }
    Object->dispose();
    // Frees the record, so `Object` and any other raw pointer to it dangle from here on.
    objects_list.erase(it);
}

// Records are destroyed from the back, so erasing never shifts the remaining entries.
void ObjectsManager::clearALl(bool createObj) {
    while (!objects_list.empty()) destroy_object(objects_list.back().get());
    objects_list = ObjectList();
    currentObject = nullptr;
    currentObject_node.reset();
    clearMeshDatas();
    clear_history();
    // Listeners run when the list, selection and history are already empty, and before a default
    // object is made.
    onSceneCleared.invoke();
    // Without this hook the scene counts as not empty, so a default object can still be created.
    const bool emptyScene = hooks.emptySceneOn && hooks.emptySceneOn();
    if (!emptyScene && createObj && hooks.createDefaultObject) {
        hooks.createDefaultObject();
        // Drops the creation step of the default object, so undo in a new scene cannot take it
        // away.
        clear_history();
    }
    RedrawRequest::render();
}

}  // namespace morvane
