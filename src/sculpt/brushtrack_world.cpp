/*
 * Rescales the brush ring every late frame so that its line and centre dot look equally thick at
 * any camera distance. The conversion comes from the viewport's pixel measure at the ring's
 * position, and the results are pushed into the two shapes. The ring then switches its own node
 * off once the touch is up; nothing in this class switches it on again.
 */
#include "sculpt/brushtrack_world.h"

#include "core/Inputs.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiImage.h"
#include "platform/gfx/Camera.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"
#include "ui/Shape.h"
#include "viewport/Navigation.h"

namespace morvane {

void brushtrack_world::awake() { instance = this; }

void brushtrack_world::onDestroy() {
    // A ring that woke later has already taken over instance and must keep it.
    if (instance == this) instance = nullptr;
}

void brushtrack_world::remapReferences(const CloneMap& map) {
    map.remap(cam);
    map.remap(shape);
    map.remap(shape_dot);
    map.remap(strength);
}

float brushtrack_world::get_scale_factor(Vector3 from, const Camera& camera) {
    return Navigation::get_scale_factor(from, camera);
}

void brushtrack_world::updateSize() {
    const Camera* camera = cam.get() ? cam.get() : Camera::main();
    if (!camera) return;
    const float pixelsPerTwoUnits = get_scale_factor(transform().position(), *camera);
    if (pixelsPerTwoUnits > 0.0f) {
        // World units per pixel: the line and the dot keep their width on screen.
        const float k = 2.0f / pixelsPerTwoUnits;
        if (Shape* ring = shape.get()) {
            if (const auto* rect = node().getComponent<RectTransform>()) ring->size = rect->rect().width;
            ring->thickness = k * thickness;
            ring->Update_();
        }
        if (Shape* dot = shape_dot.get()) {
            dot->size = k * dot_size;
            dot->Update_();
        }
    }
    if (update_rotation)
        transform().setRotation(Quaternion::LookRotation(camera->transform().position(), camera->transform().up()));
}

void brushtrack_world::lateUpdate() {
    updateSize();
    if (!Inputs::hold) node().setActive(false);
}

}  // namespace morvane
