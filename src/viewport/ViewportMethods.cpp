/*
 * Connects names used in panel descriptions to the viewport's code: one function binds method
 * names to member functions of the rig, the axes widget and the objects manager, the other
 * registers the widgets themselves. Nothing here holds state; both fill the registry they are
 * given.
 */
#include "viewport/ViewportMethods.h"

#include "core/InstanceMethods.h"
#include "core/ObjectsManager.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/MethodRegistry.h"
#include "ui/KitFields.h"
#include "viewport/Cam.h"
#include "viewport/widgets/BoundBox.h"
#include "viewport/widgets/UIaxes.h"

#include <functional>
#include <string>
#include <utility>

namespace morvane {

void registerViewportMethods(MethodRegistry& methods) {
    // These share one signature, taking the switch's state as a bool, so a single loop can bind
    // them; "showGrid" becomes "Cam.showGrid". A method with other parameters needs its own call
    // below.
    const std::pair<const char*, void (Cam::*)(bool)> switches[] = {
        {"showGrid", &Cam::showGrid},
        {"toggle_solo", &Cam::toggle_solo},
        {"toggle_hide_mask", &Cam::toggle_hide_mask},
        {"colorsInSculptMode", &Cam::colorsInSculptMode},
        {"ShowObjectBounds", &Cam::ShowObjectBounds},
    };
    for (const auto& [name, member] : switches)
        addInstanceMethod(methods, std::string("Cam.") + name, Cam::dis, member);
    addInstanceMethod(methods, "UIaxes.axesClicked", UIaxes::instance, &UIaxes::axesClicked);
    addInstanceMethod(methods, "ObjectsManager.wireframe_toggled", ObjectsManager::dis,
                      &ObjectsManager::wireframe_toggled);
    addInstanceMethod(methods, "Cam.setCamMode", Cam::dis, &Cam::setCamMode);
    addInstanceMethod(methods, "Cam.centerToCurrent", Cam::dis, &Cam::centerToCurrent);
    addInstanceMethod(methods, "Cam.resetPosition", Cam::dis, &Cam::resetPosition);
    // Refused values are logged by the rig.
    addInstanceMethod(methods, "Cam.setFieldOfView", Cam::dis, &Cam::setFieldOfView);
    addInstanceMethod(methods, "Cam.setViewRotaion", Cam::dis, &Cam::setViewRotaion);
    // A switch announces its state, also at start; the rig's method flips the lock.
    methods.add<bool>("Cam.lockRotation", std::function<void(bool)>([](bool locked) {
                          // Flipping only on a difference makes repeated announcements harmless:
                          // "locked" sent while lockRotationOn is already true changes nothing,
                          // where a plain call would unlock.
                          if (Cam* cam = Cam::dis; cam && cam->lockRotationOn != locked) cam->lockRotation();
                      }));
}

void registerViewportComponents(ComponentRegistry& components) {
    // Ties the field names "spread" and "snapSpeed" to the widget's members; BoundBox below has no
    // such fields.
    KitFields<UIaxes>(components.add<UIaxes>("UIaxes"))
        .value("spread", &UIaxes::spread)
        .value("snapSpeed", &UIaxes::snapSpeed);
    components.add<BoundBox>("BoundBox");
}

}  // namespace morvane
