#pragma once
// The camera rig's view options as named methods for the view menu: "Cam.setCamMode" (0
// perspective, 1 orthographic), "Cam.setFieldOfView", "Cam.setViewRotaion" (a Cam::Preset),
// "Cam.centerToCurrent", "Cam.resetPosition" and the display switches "Cam.showGrid",
// "Cam.toggle_solo", "Cam.toggle_hide_mask", "Cam.colorsInSculptMode" and "Cam.lockRotation"
// (a switch's state: locked or not, where the rig's own method flips it).
// Each acts on Cam::dis when it fires and does nothing while there is none.

namespace morvane {

class MethodRegistry;

void registerViewportMethods(MethodRegistry& methods);

}  // namespace morvane
