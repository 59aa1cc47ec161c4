/*
 * Builds a thick line as quads, one per segment, plus a joint quad wherever two segments meet. The
 * setters only store values and mark the vertices dirty; onPopulateMesh turns the points into
 * local positions, then walks them in pairs, carrying the end edge of the previous segment so that
 * the next joint can start from it.
 */
#include "platform/canvas/Polyline.h"

#include "platform/canvas/RectTransform.h"

#include <algorithm>

namespace morvane {

void Polyline::setPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    setVerticesDirty();
}

void Polyline::setThickness(float thickness) {
    thickness_ = std::max(thickness, 0.0f);
    setVerticesDirty();
}

void Polyline::setRelativeSize(bool on) {
    relativeSize_ = on;
    setVerticesDirty();
}

void Polyline::setClosed(bool on) {
    closed_ = on;
    setVerticesDirty();
}

void Polyline::onPopulateMesh(VertexHelper& vh) {
    if (points_.size() < 2 || thickness_ <= 0.0f) return;
    const Rect r = rectTransform().rect();
    std::vector<Vector2> path;
    path.reserve(points_.size() + 1);
    // A fraction is scaled by the rectangle and moved to its min corner: with min (-50, -50) and
    // size (100, 100), point (0.25, 0.5) becomes (-25, 0).
    for (Vector2 p : points_) path.push_back(relativeSize_ ? r.min() + p * r.size() : p);
    // Repeating the first point makes the loop below produce the closing segment as well.
    if (closed_) path.push_back(path.front());

    const Color32 c(color());
    const float half = thickness_ * 0.5f;
    auto vertex = [&](Vector2 p, float v) { return UiVertex{{p.x, p.y, 0.0f}, c, {0.5f, v}}; };
    bool havePrevious = false;
    Vector2 previousEndLeft, previousEndRight;
    Vector2 firstStartLeft, firstStartRight;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vector2 a = path[i];
        const Vector2 b = path[i + 1];
        const Vector2 direction = (b - a).normalized();
        // A zero direction has no side vector. Skipping leaves the previous end edge in place, so
        // the next real segment still joins on.
        if (direction == Vector2::zero) continue;  // repeated point
        const Vector2 side = Vector2::Perpendicular(direction) * half;
        const UiVertex segment[4] = {vertex(a - side, 0.0f), vertex(a + side, 1.0f), vertex(b + side, 1.0f),
                                     vertex(b - side, 0.0f)};
        if (havePrevious) {
            // Bevel: fills the wedge between the end of the previous segment and this start.
            const UiVertex joint[4] = {vertex(previousEndRight, 0.0f), vertex(previousEndLeft, 1.0f),
                                       vertex(a + side, 1.0f), vertex(a - side, 0.0f)};
            vh.addQuad(joint);
        } else {
            // Kept for the joint that closes the loop once the last segment is known.
            firstStartLeft = a + side;
            firstStartRight = a - side;
        }
        vh.addQuad(segment);
        previousEndLeft = b + side;
        previousEndRight = b - side;
        havePrevious = true;
    }
    // havePrevious is still false when all points coincide, and then there is no edge to join.
    if (closed_ && havePrevious) {
        const UiVertex joint[4] = {vertex(previousEndRight, 0.0f), vertex(previousEndLeft, 1.0f),
                                   vertex(firstStartLeft, 1.0f), vertex(firstStartRight, 0.0f)};
        vh.addQuad(joint);
    }
}

}  // namespace morvane
