/*
 * Keeps the shared screen size at 1 by 1 pixel or more and the safe area inside it. setSize()
 * resets the safe area, so setSafeArea() must follow it.
 */
#include "platform/canvas/UiScreen.h"

#include <algorithm>

namespace morvane {

void UiScreen::setSize(float width, float height) {
    size_ = {std::max(width, 1.0f), std::max(height, 1.0f)};
    safeArea_ = {0.0f, 0.0f, size_.x, size_.y};
}

void UiScreen::setSafeArea(const Rect& area) {
    const float xMin = std::clamp(area.xMin(), 0.0f, size_.x);
    const float yMin = std::clamp(area.yMin(), 0.0f, size_.y);
    // Clamping from xMin upwards keeps the width from going negative.
    const float xMax = std::clamp(area.xMax(), xMin, size_.x);
    const float yMax = std::clamp(area.yMax(), yMin, size_.y);
    safeArea_ = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace morvane
