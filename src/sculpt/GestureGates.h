#pragma once
// The gates every one-finger tool on the surface tests before it takes a press: something else
// owns the gesture (more than one touch, a press that began over the interface, a mask selection,
// the render screen, a finger while only the stylus may sculpt, camera rotation or navigation, an
// active gizmo, no held pointer, a primitive drag, the base-mesh modeller, the voxel boolean
// mode, the transform or navigation mode, or a rectangle selection), in the order the brush
// tests them.

namespace morvane {

/// `stylusOnly`: the switch that restricts sculpting to the stylus is on.
bool gestureTaken(bool stylusOnly);

}  // namespace morvane
