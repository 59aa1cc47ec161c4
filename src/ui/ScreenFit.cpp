/*
 * Works out a target rectangle in pixels and applies it in two stages, size first and then
 * position. screenFit is arithmetic only, while fitOnScreen measures the element and converts
 * between pixels and layout units.
 */
#include "ui/ScreenFit.h"

#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiScreen.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

Rect worldRect(const RectTransform& rect) {
    const auto c = rect.worldCorners();
    return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

constexpr float kTolerance = 0.5f;  // pixels: layout rounding is no reason to move

}  // namespace

Rect screenFit(const Rect& rect, Vector2 screen, float margin) {
    const float width = std::min(rect.width, std::max(screen.x - 2.0f * margin, 0.0f));
    const float height = std::min(rect.height, std::max(screen.y - 2.0f * margin, 0.0f));
    const float left = std::clamp(rect.xMin(), margin, std::max(screen.x - margin - width, margin));
    // The y axis points up, so yMax is the top edge. On a screen 600 high with margin 16, a popup
    // 700 high gets height 568 and top 584, which puts its bottom at 16.
    const float top = std::clamp(rect.yMax(), std::min(margin + height, screen.y - margin), screen.y - margin);
    return {left, top - height, width, height};
}

bool fitOnScreen(RectTransform& rect, float marginUnits) {
    const Rect now = worldRect(rect);
    if (now.width <= 0.0f || now.height <= 0.0f) return false;
    // A layout height of 200 drawn 300 pixels tall gives 1.5, so a margin of 16 units becomes 24
    // pixels. The same factor serves both axes.
    const float pixelsPerUnit = rect.size().y > 0.0f ? now.height / rect.size().y : 1.0f;
    const Rect fitted = screenFit(now, UiScreen::size(), marginUnits * pixelsPerUnit);
    if (std::fabs(fitted.width - now.width) > kTolerance)
        rect.setSizeWithCurrentAnchors(Axis::Horizontal, fitted.width / pixelsPerUnit);
    if (std::fabs(fitted.height - now.height) > kTolerance)
        rect.setSizeWithCurrentAnchors(Axis::Vertical, fitted.height / pixelsPerUnit);
    // Resizing can move the edges, depending on pivot and anchors, so the shift is taken from a
    // new measurement.
    const Rect sized = worldRect(rect);
    const Vector2 shift(fitted.xMin() - sized.xMin(), fitted.yMax() - sized.yMax());
    const bool resized = sized.width != now.width || sized.height != now.height;
    if (std::fabs(shift.x) <= kTolerance && std::fabs(shift.y) <= kTolerance) return resized;
    Transform& t = rect.node().transform();
    t.setPosition(t.position() + Vector3(shift.x, shift.y, 0.0f));
    return true;
}

}  // namespace morvane
