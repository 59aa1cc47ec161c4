#include "meshops/MeshOpsPanel.h"

#include "core/InstanceMethods.h"
#include "core/ObjectsManager.h"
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
#include "ui/Ue_components.h"
#include "ui/Ue_edittext.h"
#include "ui/Ue_textview.h"

#include <string>

namespace morvane {
namespace {

NodeHandle& openLayer() {
    static NodeHandle layer;
    return layer;
}

Node* menu() {
    Node* layer = openLayer().get();
    return layer ? layer->findChild(MeshOpsPanel::kMenuPath) : nullptr;
}

template <class T, class F>
std::function<void(T)> setter(F f) {
    return [f](T value) {
        if (MeshManager* m = MeshManager::instance) f(*m, value);
    };
}

std::string text(float v) { return NumberFormat::toString(v); }

// The check boxes do not announce their stored state: read it once they have restored it.
Task readCheckBoxes(Handle<CheckBox> color, Handle<CheckBox> gloss, Handle<CheckBox> metal) {
    co_await nextFrame();
    MeshManager* m = MeshManager::instance;
    if (!m) co_return;
    if (CheckBox* c = color.get()) m->checkBox_color = c->isOn;
    if (CheckBox* c = gloss.get()) m->checkBox_gloss = c->isOn;
    if (CheckBox* c = metal.get()) m->checkBox_metal = c->isOn;
}

}  // namespace

void MeshOpsPanel::registerMethods(MethodRegistry& methods) {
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
    };
    for (const auto& [name, member] : commands)
        addInstanceMethod(methods, std::string("MeshManager.") + name, MeshManager::instance, member);
    methods.add("MeshManager.clearMask", [] {
        if (MeshManager* m = MeshManager::instance) m->clearMask(true);
    });
    addInstanceMethod(methods, "MeshManager.hideMask", MeshManager::instance, &MeshManager::hideMask);
    methods.add("MeshManager.toggleMenu", [] { toggleMenu(); });
    // The object menu's subdivide command, the one the brush settings run too.
    addInstanceMethod(methods, "ObjectsManager.subdevideMesh", ObjectsManager::dis, &ObjectsManager::subdevideMesh);

    methods.add<float>("MeshManager.setRemeshEdgeLength",
                       setter<float>([](MeshManager& m, float v) { m.remeshinput = text(v); }));
    methods.add<bool>("MeshManager.setRemeshSmooth", setter<bool>([](MeshManager& m, bool on) { m.remeshsmooth = on; }));
    methods.add<bool>("MeshManager.setPreserveShape",
                      setter<bool>([](MeshManager& m, bool on) { m.ue_Toggle_preserve_topology = on; }));
    methods.add<std::string>("MeshManager.setVoxelSize", setter<std::string>([](MeshManager& m, std::string size) {
                                 m.ue_Edittext_voxel_size = std::move(size);
                             }));
    methods.add<float>("MeshManager.setThickness",
                       setter<float>([](MeshManager& m, float v) { m.edittext_thickness = text(v); }));
    methods.add<int>("MeshManager.setDecimateType", setter<int>([](MeshManager& m, int item) {
                         m.decimate_by_percentage = item == 0;
                         m.set_decimate_type();
                     }));
    methods.add<float>("MeshManager.setDecimatePercentage", setter<float>([](MeshManager& m, float v) {
                           m.slider_decimate_percentage = v;
                           m.update_decimate_values();
                       }));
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
}

Node* MeshOpsPanel::open(PanelLoader& loader, MeshManager& manager, Node* parent) {
    PanelLoadResult result = loader.load(std::string(kFile), parent);
    if (!result.ok()) {
        Log::error("the mesh menu could not be built:\n" + result.message());
        return nullptr;
    }
    Node& layer = *result.root;
    openLayer() = NodeHandle(&layer);

    const std::string decimate(kDecimatePath);
    Handle<Ue_textview> readOut;
    if (Node* node = layer.findChild(decimate + "/TargetVertices")) readOut = node->getComponent<Ue_textview>();
    Handle<InputField> countField;
    if (Node* node = layer.findChild(decimate + "/Count/CountField")) countField = node->getComponent<InputField>();
    manager.onDecimateTarget.add([readOut](const std::string& target) {
        if (Ue_textview* view = readOut.get()) view->setValue(target);
    });
    manager.onDecimateCountText.add([countField](const std::string& count) {
        if (InputField* field = countField.get()) field->setTextWithoutNotify(count);
    });
    manager.onDecimateType.add([](bool) {
        if (Node* shown = menu()) Ue_components::refrech_content(shown, true);
    });

    if (Node* node = layer.findChild(std::string(kVoxelSizePath)))
        if (Ue_edittext* field = node->getComponent<Ue_edittext>()) manager.set_up_voxel_remesh(*field);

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
    if (MeshManager* m = MeshManager::instance) m->update_decimate_values();
}

bool MeshOpsPanel::menuShown() {
    Node* shown = menu();
    return shown && shown->activeSelf();
}

}  // namespace morvane
