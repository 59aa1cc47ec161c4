/*
 * Answers whether a press must be left alone, by testing a fixed series of flags from the input,
 * camera, navigation, mode and service objects and returning true at the first one that is set. It
 * changes no state, so it can be asked repeatedly.
 */
#include "sculpt/GestureGates.h"

#include "core/GeneratorsServices.h"
#include "core/Inputs.h"
#include "core/MeshOpsServices.h"
#include "core/Mode.h"
#include "core/SculptingServices.h"
#include "viewport/Cam.h"
#include "viewport/Navigation.h"

namespace morvane {

bool gestureTaken(bool stylusOnly) {
    using M = Mode::modes;
    // May be null. The gates that need the instance test it first, while the static rotation and
    // movement flags are read either way.
    const Navigation* nav = Navigation::dis;
    const SculptingServices& sculpting = SculptingServices::instance();
    const GeneratorsServices& generators = GeneratorsServices::instance();
    if (Inputs::touchCount > 1) return true;
    if (Inputs::wasOverUi) return true;
    if (readFlag(sculpting.maskSelectorIsSelecting)) return true;
    if (Cam::rendering) return true;
    // More than one touch has already returned, so this sees at most one. The count test keeps
    // Touches[0] from being read when there is none; without touches the stylus switch blocks
    // nothing.
    if (stylusOnly && Inputs::touchCount >= 1 && Inputs::Touches[0].type == Inputs::Touch::Type::finger) return true;
    if (Navigation::isRotating) return true;
    if (nav && readFlag(nav->gizmoActive)) return true;  // the transform gizmo
    // No held pointer also answers true, so a true result does not prove that another tool is
    // active.
    if (!Inputs::hold) return true;
    if (readFlag(generators.primitiveIsDrag)) return true;
    if ((nav && nav->NavMode) || Navigation::isMoving) return true;
    if (readFlag(generators.basemeshIsOn)) return true;
    if (readFlag(MeshOpsServices::instance().voxelBooleanIsOn)) return true;
    if (Mode::CurrentMode == M::transform || Mode::CurrentMode == M::navigation) return true;
    return readFlag(sculpting.rectToolIsOn);
}

}  // namespace morvane
