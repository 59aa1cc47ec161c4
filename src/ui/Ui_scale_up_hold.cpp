/*
 * Animates the target's scale on pointer down and up through one task handle, so a new animation
 * replaces the one before it.
 */
#include "ui/Ui_scale_up_hold.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/UI_animations.h"

namespace morvane {

void Ui_scale_up_hold::remapReferences(const CloneMap& map) { map.remap(to_scale); }

void Ui_scale_up_hold::scaleTo(float scale, float time) {
    // Otherwise a quick release would leave the growing and shrinking tasks both writing the
    // scale.
    core_scale.stop();
    Node& target = to_scale ? *to_scale : node();
    core_scale = UI_animations::animate_scale(target, *this, scale, time);
}

void Ui_scale_up_hold::onPointerDown(PointerEventData&) { scaleTo(scale_value, scale_up_speed); }
void Ui_scale_up_hold::onPointerUp(PointerEventData&) { scaleTo(1.0f, scale_down_speed); }

}  // namespace morvane
