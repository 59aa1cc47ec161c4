/*
 * Moves the marker to the pointer each frame, times how long a press is held and, on a short
 * release, clones the ring template at the pointer.
 */
#include "core/diagnostics/ShowTaps.h"

#include "core/Inputs.h"
#include "platform/base/Clock.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"

namespace morvane {

void ShowTaps::remapReferences(const CloneMap& map) {
    map.remap(mouse_pos);
    map.remap(taps_holder);
    map.remap(ring);
}

void ShowTaps::start() {
    // The ring is a template: it is kept inactive and its copies are activated one by one.
    if (Node* r = ring.get()) r->setActive(false);
    if (Node* marker = mouse_pos.get()) marker->setActive(true);
}

void ShowTaps::lateUpdate() {
    const Vector3 at = Inputs::positon;
    if (Node* marker = mouse_pos.get()) marker->transform().setPosition(at);
    if (Inputs::down) tap_time = 0.0f;
    if (Inputs::hold) tap_time += Clock::main().deltaTime();
    // The time must stay below kTapSeconds, so a press of exactly that length leaves no ring.
    if (!Inputs::up || tap_time >= kTapSeconds) return;
    const Node* templ = ring.get();
    if (!templ) return;
    Node& copy = Node::instantiate(*templ, taps_holder.get());
    copy.setActive(true);
    copy.transform().setPosition(at);
}

}  // namespace morvane
