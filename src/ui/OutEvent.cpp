/*
 * Compares clock readings to reject a reopening that follows too soon on a hide, and turns a press
 * outside the area into myEvent. onDisable stores the time that the next onEnable reads.
 */
#include "ui/OutEvent.h"

#include "core/Inputs.h"
#include "platform/base/Clock.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/events.h"

namespace morvane {

void OutEvent::remapReferences(const CloneMap& map) {
    map.remap(containerRect);
    for (auto& r : containerRects) map.remap(r);
    map.remap(enableWhenDisable);
}

void OutEvent::onEnable() {
    // The initial disableTime of -1e9 makes the first enable pass, since the difference is then
    // far above the guard.
    if (float(Clock::main().realtimeSinceStartup()) - disableTime < events::reopenGuard) node().setActive(false);
}

void OutEvent::onDisable() {
    disableTime = float(Clock::main().realtimeSinceStartup());
    if (Node* other = enableWhenDisable.get()) other->setActive(true);
}

void OutEvent::lateUpdate() {
    if (!Inputs::down || !hideOnClickOutside) return;
    if (!events::inside(containerRect, containerRects, Vector2(Inputs::positon.x, Inputs::positon.y))) myEvent.invoke();
}

}  // namespace morvane
