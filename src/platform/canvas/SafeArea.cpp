/*
 * Turns the safe area into anchors as shares of the screen: on a height of 2000, an area from 100
 * to 1900 gives 0.05 and 0.95.
 */
#include "platform/canvas/SafeArea.h"

#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiScreen.h"
#include "platform/scene/Node.h"

namespace morvane {

void SafeArea::apply() {
    auto* rt = node().getComponent<RectTransform>();
    if (!rt) return;
    const Rect& area = UiScreen::safeArea();
    const Vector2 screen = UiScreen::size();
    const Vector2 min = area.min() / screen;
    const Vector2 max = area.max() / screen;
    // The comparisons keep a still screen from bumping the change count every frame.
    if (rt->anchorMin() != min || rt->anchorMax() != max) rt->setAnchors(min, max);
    if (rt->offsetMin() != Vector2::zero) rt->setOffsetMin(Vector2::zero);
    if (rt->offsetMax() != Vector2::zero) rt->setOffsetMax(Vector2::zero);
}

}  // namespace morvane
