/*
 * Builds the mesh menu layer and ties its widgets to the managers in both directions. Widget
 * events arrive through methods registered by name, which look up their target when they fire;
 * values travel back through callbacks that hold handles to the widgets and do nothing once a
 * widget is gone. The layer opened last is remembered in one static handle, through which
 * toggling, the shown test and the decimate-type refresh find the menu. The paint check boxes are
 * read one frame after the build.
 */
#include "meshops/MeshOpsPanel.h"

#include "core/InstanceMethods.h"
#include "core/Manager.h"
#include "core/Mirror.h"
#include "core/ObjectsManager.h"
#include "meshops/Deformations.h"
#include "meshops/MeshManager.h"
#include "platform/base/Log.h"
#include "platform/base/NumberFormat.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "ui/CheckBox.h"
#include "ui/Input3.h"
#include "ui/UI_ListBox.h"
#include "ui/Ue_state.h"
#include "ui/Ue_components.h"
#include "ui/Ue_edittext.h"
#include "ui/Ue_textview.h"

#include <string>

namespace morvane {
namespace {

// There is one slot for the whole program: a second open overwrites it, and toggleMenu and
// menuShown then act on the newer layer.
NodeHandle& openLayer() {
    static NodeHandle layer;
    return layer;
}

// The path is searched afresh on each call, so nothing goes stale when a layer is replaced. Null
// means that no layer is open or that it has no such child; callers test for both at once.
Node* menu() {
    Node* layer = openLayer().get();
    return layer ? layer->findChild(MeshOpsPanel::kMenuPath) : nullptr;
}

// T stands only in the result type and cannot be deduced, so callers name it, as in setter<float>.
// A call made while there is no manager is dropped and its value is not kept for later.
template <class T, class F>
std::function<void(T)> setter(F f) {
    return [f](T value) {
        if (MeshManager* m = MeshManager::instance) f(*m, value);
    };
}

std::string text(float v) { return NumberFormat::toString(v); }

// The check boxes do not announce their stored state: read it once they have restored it.
Task readCheckBoxes(Handle<CheckBox> color, Handle<CheckBox> gloss, Handle<CheckBox> metal) {
    // The handles are by-value parameters, so the coroutine keeps its own copies across the wait.
    // Boxes and manager are looked up after it, because either may have gone in the meantime.
    co_await nextFrame();
    MeshManager* m = MeshManager::instance;
    if (!m) co_return;
    if (CheckBox* c = color.get()) m->checkBox_color = c->isOn;
    if (CheckBox* c = gloss.get()) m->checkBox_gloss = c->isOn;
    if (CheckBox* c = metal.get()) m->checkBox_metal = c->isOn;
}

// An absent node gives an empty handle instead of an error, so a row taken out of the panel only
// loses its own connection.
template <class T>
Handle<T> at(const Node& layer, const std::string& path) {
    Node* node = layer.findChild(path);
    return node ? Handle<T>(node->getComponent<T>()) : Handle<T>();
}

// The handle is captured by value, so the returned function may be stored and called after the
// view is gone.
std::function<void(const std::string&)> readOut(Handle<Ue_textview> view) {
    return [view](const std::string& value) {
        if (Ue_textview* v = view.get()) v->setValue(value);
    };
}

// The object section: the transform fields both ways, the current object's read-outs and the
// mirror's axis list and create button.
void connectObjectSection(Node& layer, MeshManager& manager) {
    const std::string object = std::string(MeshOpsPanel::kObjectPath) + "/";
    manager.positionInput = at<Input3>(layer, object + "Position");
    manager.scaleInput = at<Input3>(layer, object + "Scale");
    manager.rotationInput = at<Input3>(layer, object + "Rotation");
    using Edit = void (MeshManager::*)(float, float, float);
    // Each field is paired with the member that takes its edits. The handler copies edit, since
    // the list of pairs ends with the loop while the handler stays on the field.
    for (const auto& [field, edit] : {std::pair<Handle<Input3>, Edit>{manager.positionInput, &MeshManager::updatePos},
                                      std::pair<Handle<Input3>, Edit>{manager.scaleInput, &MeshManager::updateScale},
                                      std::pair<Handle<Input3>, Edit>{manager.rotationInput, &MeshManager::updateRotation}})
        if (Input3* input = field.get())
            input->Onchange.add([edit](float x, float y, float z) {
                // Uses the instance of the moment instead of the manager passed in, which the
                // handler could outlive.
                if (MeshManager* m = MeshManager::instance) (m->*edit)(x, y, z);
            });
    if (Manager* shell = Manager::instance) {
        shell->textview_object_name = readOut(at<Ue_textview>(layer, object + "Name"));
        shell->textview_verts = readOut(at<Ue_textview>(layer, object + "Vertices"));
        shell->textview_tris = readOut(at<Ue_textview>(layer, object + "Triangles"));
    }
    if (Mirror* mirror = Mirror::dis) {
        const std::string path = std::string(MeshOpsPanel::kMirrorPath) + "/";
        const Handle<UI_ListBox> list = at<UI_ListBox>(layer, path + "Axis/AxisList");
        const Handle<Ue_state> create = at<Ue_state>(layer, path + "Create");
        mirror->mirrorList = [list](int index) {
            if (UI_ListBox* l = list.get()) {
                l->selectedIndex = index;
                l->updateVisual();
            }
        };
        mirror->button_createObject = [create](bool enabled) {
            if (Ue_state* state = create.get()) state->setState(enabled);
        };
        // Comes after both callbacks are set, so that a state it reports through them goes to this
        // layer's widgets.
        mirror->updateSelected();
    }
}

}  // namespace

void MeshOpsPanel::registerMethods(MethodRegistry& methods) {
    // Only members without parameters or result fit this table; clearMask needs an argument and is
    // registered on its own below. A spelling such as delete_maksed is part of the registered
    // name, so changing one means changing what binds to it.
    const std::pair<const char*, void (MeshManager::*)()> commands[] = {
        {"remesh", &MeshManager::remesh},
        {"voxel_remesh", &MeshManager::voxel_remesh},
        {"extrude", &MeshManager::extrude},
        {"extract", &MeshManager::extract},
        {"extract_and_extrude", &MeshManager::extract_and_extrude},
        {"decimate", &MeshManager::decimate},
        {"hole_fill", &MeshManager::hole_fill},
        {"set_vert_count", &MeshManager::set_vert_count},
        {"flipMask", &MeshManager::flipMask},
        {"sharpenMask", &MeshManager::sharpenMask},
        {"grow_mask", &MeshManager::grow_mask},
        {"shrink_mask", &MeshManager::shrink_mask},
        {"smoothMask", &MeshManager::smoothMask},
        {"delete_maksed", &MeshManager::delete_maksed},
        {"fillcolor", &MeshManager::fillcolor},
        {"clearcolor", &MeshManager::clearcolor},
        {"reset_position", &MeshManager::reset_position},
        {"reset_scale", &MeshManager::reset_scale},
        {"reset_rotation", &MeshManager::reset_rotation},
        {"apply_scale_to_mesh", &MeshManager::apply_scale_to_mesh},
        {"set_pivot_to_center", &MeshManager::set_pivot_to_center},
        {"set_pivot_to_world", &MeshManager::set_pivot_to_world},
        {"flip_normals", &MeshManager::flip_normals},
        {"join_selected_objects", &MeshManager::join_selected_objects},
        {"split", &MeshManager::split},
    };
    // The entry remesh becomes MeshManager.remesh here.
    for (const auto& [name, member] : commands)
        addInstanceMethod(methods, std::string("MeshManager.") + name, MeshManager::instance, member);
    methods.add("MeshManager.clearMask", [] {
        if (MeshManager* m = MeshManager::instance) m->clearMask(true);
    });
    addInstanceMethod(methods, "MeshManager.hideMask", MeshManager::instance, &MeshManager::hideMask);
    addInstanceMethod(methods, "MeshManager.flipMesh", MeshManager::instance, &MeshManager::flipMesh);
    methods.add("MeshManager.toggleMenu", [] { toggleMenu(); });
    for (const auto& [name, member] : {std::pair{"smooth", &Deformations::smooth}, std::pair{"inflate", &Deformations::inflate},
                                       std::pair{"scale", &Deformations::scale}, std::pair{"apply", &Deformations::apply}})
        addInstanceMethod(methods, std::string("Deformations.") + name, Deformations::instance, member);
    addInstanceMethod(methods, "Mirror.mirrorObject", Mirror::dis, &Mirror::mirrorObject);
    addInstanceMethod(methods, "Mirror.create_object_from_mirror", Mirror::dis, &Mirror::create_object_from_mirror);
    // The object menu's subdivide command, the one the brush settings run too.
    addInstanceMethod(methods, "ObjectsManager.subdevideMesh", ObjectsManager::dis, &ObjectsManager::subdevideMesh);

    methods.add<float>("MeshManager.setRemeshEdgeLength",
                       setter<float>([](MeshManager& m, float v) { m.remeshinput = text(v); }));
    methods.add<bool>("MeshManager.setRemeshSmooth", setter<bool>([](MeshManager& m, bool on) { m.remeshsmooth = on; }));
    methods.add<bool>("MeshManager.setPreserveShape",
                      setter<bool>([](MeshManager& m, bool on) { m.ue_Toggle_preserve_topology = on; }));
    // size is the lambda's own parameter, so moving from it leaves the value held by setter
    // intact.
    methods.add<std::string>("MeshManager.setVoxelSize", setter<std::string>([](MeshManager& m, std::string size) {
                                 m.ue_Edittext_voxel_size = std::move(size);
                             }));
    methods.add<float>("MeshManager.setThickness",
                       setter<float>([](MeshManager& m, float v) { m.edittext_thickness = text(v); }));
    // Item 0 stands for percentage and any other item clears the flag. set_decimate_type takes no
    // argument, so the flag has to be stored before the call.
    methods.add<int>("MeshManager.setDecimateType", setter<int>([](MeshManager& m, int item) {
                         m.decimate_by_percentage = item == 0;
                         m.set_decimate_type();
                     }));
    methods.add<float>("MeshManager.setDecimatePercentage", setter<float>([](MeshManager& m, float v) {
                           m.slider_decimate_percentage = v;
                           m.update_decimate_values();
                       }));
    // The text is stored as it arrives, with no parsing here, and only then are the values worked
    // out again.
    methods.add<std::string>("MeshManager.setDecimateCount", setter<std::string>([](MeshManager& m, std::string count) {
                                 m.edittext_decimate_vertex_count = std::move(count);
                                 m.update_decimate_values();
                             }));
    methods.add<float>("MeshManager.setHoleFillEdgeLength",
                       setter<float>([](MeshManager& m, float v) { m.edittext_hole_fill_edge_length = text(v); }));
    methods.add<bool>("MeshManager.setHoleFillSmooth",
                      setter<bool>([](MeshManager& m, bool on) { m.toggle_hole_fill_smooth = on; }));
    methods.add<bool>("MeshManager.setFillColor", setter<bool>([](MeshManager& m, bool on) { m.checkBox_color = on; }));
    methods.add<bool>("MeshManager.setFillGloss", setter<bool>([](MeshManager& m, bool on) { m.checkBox_gloss = on; }));
    methods.add<bool>("MeshManager.setFillMetal", setter<bool>([](MeshManager& m, bool on) { m.checkBox_metal = on; }));
    methods.add<float>("MeshManager.setGloss", setter<float>([](MeshManager& m, float v) { m.slider_gloss = v; }));
    methods.add<float>("MeshManager.setMetal", setter<float>([](MeshManager& m, float v) { m.slider_metal = v; }));
    methods.add<bool>("MeshManager.setBakeScale",
                      setter<bool>([](MeshManager& m, bool on) { m.apply_transform_scale = on; }));
    methods.add<bool>("MeshManager.setBakeRotation",
                      setter<bool>([](MeshManager& m, bool on) { m.apply_transform_rotation = on; }));
    methods.add<int>("MeshManager.setJoinPivot", setter<int>([](MeshManager& m, int item) { m.join_pivot_place = item; }));
    methods.add<bool>("MeshManager.setJoinDeleteAfter",
                      setter<bool>([](MeshManager& m, bool on) { m.join_delete_after = on; }));
}

// On a failed load the remembered layer stays as it was. The callbacks added here capture handles
// by value, so they hold no reference to this call's locals.
Node* MeshOpsPanel::open(PanelLoader& loader, MeshManager& manager, Node* parent) {
    PanelLoadResult result = loader.load(std::string(kFile), parent);
    if (!result.ok()) {
        Log::error("the mesh menu could not be built:\n" + result.message());
        return nullptr;
    }
    Node& layer = *result.root;
    // Set before any wiring, so a callback that fires while the rest is being connected already
    // finds the new menu.
    openLayer() = NodeHandle(&layer);

    const std::string decimate(kDecimatePath);
    // Within open this handle hides the readOut function above.
    Handle<Ue_textview> readOut;
    if (Node* node = layer.findChild(decimate + "/TargetVertices")) readOut = node->getComponent<Ue_textview>();
    Handle<InputField> countField;
    if (Node* node = layer.findChild(decimate + "/Count/CountField")) countField = node->getComponent<InputField>();
    manager.onDecimateTarget.add([readOut](const std::string& target) {
        if (Ue_textview* view = readOut.get()) view->setValue(target);
    });
    // Written without notifying, so the manager's own text does not come back through
    // setDecimateCount as if the user had typed it.
    manager.onDecimateCountText.add([countField](const std::string& count) {
        if (InputField* field = countField.get()) field->setTextWithoutNotify(count);
    });
    // The new type is ignored; the event only refreshes the menu, which is looked up when it fires
    // and skipped when no layer is left.
    manager.onDecimateType.add([](bool) {
        if (Node* shown = menu()) Ue_components::refrech_content(shown, true);
    });

    if (Node* node = layer.findChild(std::string(kVoxelSizePath)))
        if (Ue_edittext* field = node->getComponent<Ue_edittext>()) manager.set_up_voxel_remesh(*field);

    connectObjectSection(layer, manager);

    // This path is written out here, unlike the ones in the class, so moving the Paint section
    // means editing it too.
    const std::string paint = "MeshMenu/Scroll/Viewport/Content/Paint/";
    auto box = [&](const char* row) -> Handle<CheckBox> {
        Node* node = layer.findChild(paint + row + "/CheckBox");
        return node ? Handle<CheckBox>(node->getComponent<CheckBox>()) : Handle<CheckBox>();
    };
    FrameLoop::startTask(readCheckBoxes(box("Colour"), box("Gloss"), box("Metal")), &layer);
    return &layer;
}

void MeshOpsPanel::toggleMenu() {
    Node* shown = menu();
    if (!shown) return;
    const bool show = !shown->activeSelf();
    shown->setActive(show);
    if (!show) return;
    Ue_components::refrech_content(shown, true);
    // The object may have changed while the menu was hidden, so the decimation values are worked
    // out again on opening.
    if (MeshManager* m = MeshManager::instance) m->update_decimate_values();
}

bool MeshOpsPanel::menuShown() {
    Node* shown = menu();
    return shown && shown->activeSelf();
}

}  // namespace morvane
