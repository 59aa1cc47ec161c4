/*
 * Times each press with a per-frame task: pointer-down restarts hold(), pointer-up or exit raises
 * `cancel`, and the click handler reads the time the task left in holdTime_.
 */
#include "ui/BtnEvents.h"

#include "platform/base/Clock.h"

namespace morvane {

void BtnEvents::onPointerDown(PointerEventData&) {
    cancel = false;
    task_.stop();
    task_ = startTask(hold());
}

void BtnEvents::onPointerUp(PointerEventData&) { cancel = true; }
void BtnEvents::onPointerExit(PointerEventData&) { cancel = true; }

void BtnEvents::onPointerClick(PointerEventData&) {
    if (holdTime_ < holdThreshold) OnClick.invoke(index);
}

Task BtnEvents::hold() {
    holdTime_ = 0.0f;
    while (true) {
        co_await nextFrame();
        // Tested before the time is added, so the frame that notices a release fires no OnHold.
        if (cancel) co_return;
        holdTime_ += Clock::main().deltaTime();
        if (holdTime_ >= holdThreshold) OnHold.invoke(index);
    }
}

}  // namespace morvane
