/*
 * Lowers the node's rotation each frame by speed times unscaled time, 27 degrees for 0.1 seconds
 * at 270, and keeps the angle within one turn.
 */
#include "core/WaitingScreenSpinner.h"

#include "platform/base/Clock.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/Node.h"

#include <cmath>

namespace morvane {

void WaitingScreenSpinner::update() {
    auto* rect = node().getComponent<RectTransform>();
    if (!rect) return;
    const float angle = rect->rotation() - speed_ * Clock::main().unscaledDeltaTime();
    rect->setRotation(std::fmod(angle, 360.0f));
}

}  // namespace morvane
