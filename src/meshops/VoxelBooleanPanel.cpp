/*
 * Ties the panel's nodes to the voxel boolean mode in both directions. Inwards, registered methods
 * carry button presses and setting changes to the current instance; outwards, listeners added to
 * the mode's two events write the texts and switch the buttons. The two halves share nothing but
 * the mode itself, and the listeners keep handles to the nodes and test them before use, since the
 * events can fire long after the panel was opened.
 */
#include "meshops/VoxelBooleanPanel.h"

#include "core/InstanceMethods.h"
#include "meshops/VoxelBoolean.h"
#include "platform/base/Log.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "ui/Ue_components.h"

#include <cmath>
#include <string>

namespace morvane {
namespace {

// Looks the instance up on every call instead of when the method is registered, so registration
// may come before the mode exists; a value that arrives while there is no instance is dropped.
template <class T, class F>
std::function<void(T)> setter(F f) {
    return [f](T value) {
        if (VoxelBoolean* v = VoxelBoolean::instance) f(*v, value);
    };
}

}  // namespace

void VoxelBooleanPanel::registerMethods(MethodRegistry& methods) {
    addInstanceMethod(methods, "VoxelBoolean.show", VoxelBoolean::instance, &VoxelBoolean::show);
    addInstanceMethod(methods, "VoxelBoolean.build_mesh", VoxelBoolean::instance, &VoxelBoolean::build_mesh);
    addInstanceMethod(methods, "VoxelBoolean.build_object", VoxelBoolean::instance, &VoxelBoolean::build_object);
    methods.add<int>("VoxelBoolean.setOperation", setter<int>([](VoxelBoolean& v, int item) {
                         // Stored first, because update_operation takes no argument and can learn
                         // the new choice only from the mode.
                         v.operation = item;
                         v.update_operation();
                     }));
    // The slider's integer part.
    methods.add<float>("VoxelBoolean.setResolution",
                       setter<float>([](VoxelBoolean& v, float value) { v.resolution = int(std::floor(value)); }));
    methods.add<bool>("VoxelBoolean.setRemesh", setter<bool>([](VoxelBoolean& v, bool on) { v.toggle_remesh = on; }));
    methods.add<bool>("VoxelBoolean.setDeleteObjects",
                      setter<bool>([](VoxelBoolean& v, bool on) { v.ue_Toggle_delete_objects = on; }));
    methods.add<int>("VoxelBoolean.setPivot", setter<int>([](VoxelBoolean& v, int item) { v.ue_pivot_place = item; }));
}

Node* VoxelBooleanPanel::open(PanelLoader& loader, VoxelBoolean& mode, Node* parent) {
    PanelLoadResult result = loader.load(std::string(kFile), parent);
    if (!result.ok()) {
        Log::error("the voxel boolean panel could not be built:\n" + result.message());
        return nullptr;
    }
    Node& layer = *result.root;
    Node* menu = layer.findChild(kMenuPath);
    // The layer still counts as opened without its menu, but the mode then gets no panel and no
    // listeners.
    if (!menu) return &layer;
    mode.ui_voxelboolen = NodeHandle(menu);
    const NodeHandle shown(menu);
    auto child = [menu](const char* name) { return NodeHandle(menu->findChild(name)); };
    const NodeHandle name = child("OperationName"), description = child("Description");
    mode.onOperationText.add([name, description, shown](const std::string& op, const std::string& text) {
        if (name)
            if (UiText* t = name->getComponent<UiText>()) t->setText(op);
        if (description)
            if (UiText* t = description->getComponent<UiText>()) t->setText(text);
        // Comes after both texts are set, so that the refresh works on the new ones.
        if (shown) Ue_components::refrech_content(shown.get(), true);
    });
    const NodeHandle generate = child("Buttons/Generate"), done = child("Buttons/Done"), cancel = child("Buttons/Cancel");
    // The buttons follow two different conditions: during a build `generated` is true while there
    // is no mesh yet, so all three are hidden; once the mesh exists, done and cancel appear
    // together.
    mode.onStateChanged.add([generate, done, cancel, shown] {
        const VoxelBoolean* v = VoxelBoolean::instance;
        if (!v) return;
        if (generate) generate->setActive(!v->generated);
        if (done) done->setActive(v->resultShown());
        if (cancel) cancel->setActive(v->resultShown());
        if (shown && shown->activeSelf()) Ue_components::refrech_content(shown.get(), true);
    });
    return &layer;
}

}  // namespace morvane
