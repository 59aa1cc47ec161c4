/*
 * Connects the object list layer to the running program in two separate steps.
 * registerObjectListMethods enters named commands that forward to the manager, the creator or the
 * generator services, and openObjectList loads the layer, checks its nodes and puts a connected
 * ObjectList on the panel.
 */
#include "ui/ObjectListPanel.h"

#include "core/GeneratorsServices.h"
#include "core/ObjectsCreator.h"
#include "core/ObjectsManager.h"
#include "platform/base/Log.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/scene/Node.h"
#include "ui/ObjectList.h"

namespace morvane {
// The instance is read inside each action, so registering works before the manager or creator
// exists. A command that fires while there is none does nothing.
void registerObjectListMethods(MethodRegistry& methods) {
    // Each looks the single instance up when it fires.
    using Manager = ObjectsManager;
    using Creator = ObjectsCreator;
    methods.add<int>("ObjectsManager.CreateNewObject", [](int index) {
        if (Manager* m = Manager::dis) m->CreateNewObject(index);
    });
    methods.add<int>("ObjectsManager.undoRedo", [](int state) {
        if (Manager* m = Manager::dis) m->undoRedo(state);
    });
    methods.add<int>("ObjectsManager.objects_menu_more_clicked", [](int index) {
        if (Manager* m = Manager::dis) m->objects_menu_more_clicked(index);
    });
    methods.add("ObjectsManager.delete_selected_objects", [] {
        if (Manager* m = Manager::dis) m->delete_selected_objects();
    });
    methods.add("ObjectsManager.deleteObjectGizmo", [] {
        if (Manager* m = Manager::dis) m->deleteObjectGizmo();
    });
    methods.add("ObjectsManager.duplicateObjectGizmo", [] {
        if (Manager* m = Manager::dis) m->duplicateObjectGizmo();
    });
    methods.add("PrimitiveManager.showPrims", [] {
        // showPrims is a replaceable callback, tested because it may be empty.
        if (const auto& show = GeneratorsServices::instance().showPrims) show();
    });
    methods.add<int>("ObjectsCreator.create_new_light", [](int type) {
        if (Creator* c = Creator::instance) c->create_new_light(type);
    });
    methods.add<int>("ObjectsCreator.create_new_array", [](int type) {
        if (Creator* c = Creator::instance) c->create_new_array(type);
    });
    methods.add("ObjectsCreator.create_empty_object", [] {
        if (Creator* c = Creator::instance) c->create_empty_object();
    });
    methods.add<int>("ObjectsCreator.create_shadow_box", [](int resolution) {
        if (Creator* c = Creator::instance) c->create_shadow_box(resolution);
    });
    methods.add("ObjectsCreator.create_tube", [] {
        if (Creator* c = Creator::instance) c->create_tube();
    });
}

// The returned list is a component of the panel node, so callers must not delete it.
ObjectList* openObjectList(PanelLoader& loader, ObjectsManager& manager, Node* parent) {
    const PanelLoadResult layer = loader.load("object_list.json", parent);
    if (!layer.ok()) return nullptr;
    Node* panel = layer.root->findChild("ObjectList");
    // A missing node passes null down the chain, so the single rowTemplate test covers all three
    // lookups.
    Node* rows = panel ? panel->findChild("Scroll/Viewport/Rows") : nullptr;
    Node* rowTemplate = rows ? rows->findChild("RowTemplate") : nullptr;
    if (!rowTemplate) {
        Log::error("object_list.json: the layer needs ObjectList/Scroll/Viewport/Rows/RowTemplate");
        // The layer is already in the scene at this point and has to be removed again, or a panel
        // without a working list would remain.
        layer.root->destroy();
        return nullptr;
    }
    ObjectList& list = panel->addComponent<ObjectList>();
    list.objectsListManu = panel;
    list.objectsListContainer = rows;
    list.button_template = rowTemplate;
    // Connecting comes last: once the hooks are set, the manager can ask for a row, and
    // build_button needs the template and container.
    list.connect(manager);
    return &list;
}

}  // namespace morvane
