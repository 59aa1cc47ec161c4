/*
 * A press starts a delay task that ends in the toast; lifting or leaving stops it.
 */
#include "ui/tooltips/tooltip_btn.h"

#include "core/popMessage.h"

namespace morvane {

void tooltip_btn::onPointerDown(PointerEventData&) {
    on = true;
    // Without this stop, a second press could leave two delays running and show two toasts.
    coShowDelay.stop();
    coShowDelay = startTask(showDelay());
}

void tooltip_btn::onPointerUp(PointerEventData&) { release(); }
void tooltip_btn::onPointerExit(PointerEventData&) { release(); }

void tooltip_btn::release() {
    on = false;
    coShowDelay.stop();
}

Task tooltip_btn::showDelay() {
    co_await waitSeconds(kHoldSeconds);
    if (on && !text.empty()) popMessage::show(text, popMessage::type::normal);
    on = false;
}

}  // namespace morvane
