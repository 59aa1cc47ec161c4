#pragma once
// The object list panel as the main screen shows it: the layer of assets/panels/object_list.json
// (the list with its header: add menu, undo, redo, select and show menu, delete ticked) and
// the commands its controls are bound to.

namespace morvane {

class MethodRegistry;
class Node;
class ObjectList;
class ObjectsManager;
class PanelLoader;

/// The methods the panel binds: "ObjectsManager.CreateNewObject" (a built-in index),
/// "ObjectsManager.undoRedo", "ObjectsManager.objects_menu_more_clicked",
/// "ObjectsManager.delete_selected_objects", "ObjectsManager.deleteObjectGizmo",
/// "ObjectsManager.duplicateObjectGizmo", "ObjectsCreator.create_new_light",
/// "ObjectsCreator.create_new_array", "ObjectsCreator.create_empty_object" and
/// "ObjectsCreator.create_shadow_box". Each acts on the single instance there is when it fires.
void registerObjectListMethods(MethodRegistry& methods);

/// Builds the layer under `parent` (none: a scene root) with an ObjectList on its panel,
/// connected to `manager`; none (logged) when the panel cannot be built.
ObjectList* openObjectList(PanelLoader& loader, ObjectsManager& manager, Node* parent = nullptr);

}  // namespace morvane
