#pragma once
// The overlap of two clip rectangles (empty, with zero size, when they do not overlap).

#include "platform/base/Rect.h"

#include <algorithm>

namespace morvane {

inline Rect intersectRects(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
    const float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace morvane
