/*
 * Follows the colour of image_target in each late update and paints the marker in contrast,
 * writing the colour only when it differs.
 */
#include "ui/Ue_center_dot.h"

#include "platform/canvas/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

namespace morvane {

void Ue_center_dot::remapReferences(const CloneMap& map) {
    map.remap(image_target);
    map.remap(image_this);
}

Color Ue_center_dot::markerFor(const Color& background) {
    // (0.2, 0.6, 0.1) has value 0.6 and gets a black marker; (0.4, 0.4, 0.4) gets a white one.
    return Color::RGBToHSV(background).v >= 0.5f ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1);
}

void Ue_center_dot::lateUpdate() {
    const Graphic* target = image_target.get();
    Graphic* marker = image_this ? image_this.get() : node().getComponent<Graphic>();
    if (!target || !marker) return;
    const Color wanted = markerFor(target->color());
    if (!(marker->color() == wanted)) marker->setColor(wanted);
}

}  // namespace morvane
