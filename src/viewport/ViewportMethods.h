#pragma once
// The camera rig's view options as named methods for the view menu: "Cam.setCamMode" (0
// perspective, 1 orthographic), "Cam.setFieldOfView", "Cam.setViewRotaion" (a Cam::Preset),
// "Cam.centerToCurrent", "Cam.resetPosition" and the display switches "Cam.showGrid",
// "Cam.toggle_solo", "Cam.toggle_hide_mask", "Cam.colorsInSculptMode", "Cam.ShowObjectBounds" and "Cam.lockRotation"
// (a switch's state: locked or not, where the rig's own method flips it), the wireframe switch
// "ObjectsManager.wireframe_toggled" and the view-axes widget's "UIaxes.axesClicked" (0 to 5).
// Each acts on its component (Cam::dis, ObjectsManager::dis, UIaxes::instance) when it fires and
// does nothing while there is none. registerViewportComponents makes the viewport's widgets
// nameable in panel descriptions.

namespace morvane {

class ComponentRegistry;
class MethodRegistry;

void registerViewportMethods(MethodRegistry& methods);
void registerViewportComponents(ComponentRegistry& components);

}  // namespace morvane
