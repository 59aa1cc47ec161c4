/*
 * Each enabling restarts a task that interpolates the node's scale, and disabling stops it.
 */
#include "ui/Ue_menu_animation.h"

#include "platform/base/Clock.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace morvane {

void Ue_menu_animation::remember() {
    // Captured once only, because a later enabling can find the node at a partial scale left by a
    // stopped grow.
    if (initted) return;
    scale = node().transform().localScale();
    initted = true;
}

void Ue_menu_animation::awake() { remember(); }

void Ue_menu_animation::onEnable() {
    remember();
    node().transform().setLocalScale(start_scale);
    core.stop();
    core = startTask(grow());
}

void Ue_menu_animation::onDisable() { core.stop(); }

Task Ue_menu_animation::grow() {
    float t = 0.0f;
    Transform& transform = node().transform();
    while (t < animation_speed) {
        const float k = std::clamp(t / animation_speed, 0.0f, 1.0f);
        transform.setLocalScale(start_scale + (scale - start_scale) * k);
        co_await nextFrame();
        t += Clock::main().deltaTime();
    }
    // The loop ends without applying k = 1; a zero animation_speed skips it entirely.
    transform.setLocalScale(scale);
    co_await nextFrame();
}

}  // namespace morvane
