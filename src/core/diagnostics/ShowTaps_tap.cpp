/*
 * Advances one ring's age each frame and derives both its scale and its opacity from it.
 */
#include "core/diagnostics/ShowTaps_tap.h"

#include "platform/base/Clock.h"
#include "platform/canvas/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"

namespace morvane {

void ShowTaps_tap::remapReferences(const CloneMap& map) { map.remap(image); }

void ShowTaps_tap::start() {
    if (!image) image = Handle<Graphic>(node().getComponent<Graphic>());
    transform().setLocalScale(Vector3::zero);
}

void ShowTaps_tap::update() {
    // Tested before the time is added: the frame that reaches tap_time returns early below, and
    // the next one destroys the node.
    if (elapsed_ >= tap_time) {
        node().destroy();
        return;
    }
    elapsed_ += Clock::main().deltaTime();
    if (elapsed_ >= tap_time) return;
    // At 0.15 s of 0.3 s, t is 0.5: half size and half opacity.
    const float t = tap_time > 0.0f ? elapsed_ / tap_time : 1.0f;
    transform().setLocalScale(Vector3(t, t, t));
    if (Graphic* g = image.get()) {
        Color c = g->color();
        c.a = 1.0f - t;
        g->setColor(c);
    }
}

}  // namespace morvane
