#pragma once
// Screen points and rectangles: the conversions controls use to follow a pointer. The camera is
// the one of the canvas that draws the rectangle (none for an overlay canvas, where world space
// is screen pixels).

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

#include <optional>

namespace morvane {

class RectTransform;

class RectTransformUtility {
public:
    /// The screen point in the rectangle's local space (on its plane), or nothing when the
    /// pointer's ray misses that plane.
    static std::optional<Vector2> screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen);
    /// True when the screen point falls inside the rectangle.
    static bool rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen);
    /// A world point of the rectangle's tree to screen pixels.
    static Vector2 worldToScreenPoint(const RectTransform& rect, const Vector3& world);
};

}  // namespace morvane
