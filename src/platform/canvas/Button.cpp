/*
 * Sends pointer clicks and calls from code through the same check.
 */
#include "platform/canvas/Button.h"

namespace morvane {

void Button::onPointerClick(PointerEventData&) { press(); }

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick_.invoke();
}

}  // namespace morvane
