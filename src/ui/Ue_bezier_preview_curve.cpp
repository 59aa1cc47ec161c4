/*
 * Turns normalised curve samples into one mirrored polyline. set_curve keeps the samples and
 * update_curve draws them, directly or after a coroutine's wait. The rectangle's size is read at
 * drawing time, so a delayed redraw uses the size it has by then.
 */
#include "ui/Ue_bezier_preview_curve.h"

#include "platform/canvas/Polyline.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

namespace morvane {

void Ue_bezier_preview_curve::remapReferences(const CloneMap& map) {
    map.remap(line);
    map.remap(my_rect);
    map.remap(my_border);
}

void Ue_bezier_preview_curve::set_curve(const std::vector<Vector3>& points, bool instant) {
    curve_points = points;
    // Drops a redraw still waiting from an earlier call, so it cannot repeat this one.
    pending_.stop();
    if (instant || !node().activeInHierarchy())
        update_curve();
    else
        pending_ = startTask(update_curve_core());
}

Task Ue_bezier_preview_curve::update_curve_core() {
    co_await endOfFrame();
    co_await nextFrame();
    update_curve();
}

void Ue_bezier_preview_curve::update_curve() {
    Polyline* polyline = line ? line.get() : node().getComponent<Polyline>();
    const RectTransform* rect = my_rect ? my_rect.get() : node().getComponent<RectTransform>();
    if (!polyline || !rect) return;
    const Vector2 a = rect->size() / 1.5f;
    const std::size_t n = curve_points.size();
    std::vector<Vector2> out(2 * n);
    // In a rectangle 150 wide a.x is 100: x = 0 lands at -50, x = 1 at 0. The mirror is filled
    // from the back, so the halves join at indices n - 1 and n.
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3& p = curve_points[i];
        out[i] = {a.x * (0.5f * p.x - 0.5f), a.y * (0.5f * p.y - 0.5f)};
        out[2 * n - 1 - i] = {a.x * (0.5f - 0.5f * p.x), a.y * (0.5f * p.y - 0.5f)};
    }
    polyline->setPoints(std::move(out));
}

}  // namespace morvane
