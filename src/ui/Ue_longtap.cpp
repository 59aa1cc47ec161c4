/*
 * Pointer events only record the state of a press; update measures how long it has lasted.
 */
#include "ui/Ue_longtap.h"

#include "platform/base/Clock.h"

namespace morvane {

namespace {
float now() { return static_cast<float>(Clock::main().time()); }
}  // namespace

void Ue_longtap::onPointerDown(PointerEventData&) {
    timePressStarted = now();
    isPointerDown = true;
    longPressTriggered = false;
}

void Ue_longtap::onPointerUp(PointerEventData&) { isPointerDown = false; }
void Ue_longtap::onPointerExit(PointerEventData&) { isPointerDown = false; }

void Ue_longtap::onPointerClick(PointerEventData&) {
    // The flag outlasts the release and is cleared only by the next press, so a click arriving
    // after pointer up still sees it.
    if (!longPressTriggered) onClick.invoke();
}

void Ue_longtap::update() {
    if (isPointerDown && !longPressTriggered && now() - timePressStarted > durationThreshold) {
        longPressTriggered = true;
        onLongPress.invoke();
    }
}

}  // namespace morvane
