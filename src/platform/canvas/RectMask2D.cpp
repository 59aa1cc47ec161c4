/*
 * Finds the mask's bounds in canvas space by transforming its world corners and taking their
 * extremes.
 */
#include "platform/canvas/RectMask2D.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace morvane {

Rect RectMask2D::canvasRect(const Canvas& canvas) const {
    const auto* rt = node().getComponent<RectTransform>();
    if (!rt) return Rect::zero;
    const Matrix4x4 toCanvas = canvas.worldToCanvas();
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    // The first corner sets all four limits. Starting from 0 instead would pull the canvas origin
    // into the box, turning 10..20 into 0..20.
    bool first = true;
    for (const Vector3& world : rt->worldCorners()) {
        const Vector3 p = toCanvas.MultiplyPoint3x4(world);
        xMin = first ? p.x : std::min(xMin, p.x);
        yMin = first ? p.y : std::min(yMin, p.y);
        xMax = first ? p.x : std::max(xMax, p.x);
        yMax = first ? p.y : std::max(yMax, p.y);
        first = false;
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace morvane
