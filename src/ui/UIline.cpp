/*
 * Builds a thick line as a mesh of quads. path adds a cap point near each end, onPopulateMesh
 * scales and shifts the points into the rectangle and turns each segment into a quad, and SetVbo
 * gives the corners colour and texture coordinates. Further quads fill the gaps where segments
 * meet.
 */
#include "ui/UIline.h"

#include "platform/base/Quaternion.h"
#include "platform/canvas/RectTransform.h"

#include <cmath>
#include <numbers>

namespace morvane {

namespace {

// Unit direction from a to b, or zero for a segment of 1e-5 or less.
Vector2 direction(Vector2 a, Vector2 b) {
    const Vector2 d = b - a;
    const float length = d.magnitude();
    // The threshold avoids dividing by a length near zero; with coinciding end points the cap
    // simply gets no length.
    return length > 1e-5f ? d / length : Vector2::zero;
}

}  // namespace

void UIline::setTexture(std::shared_ptr<Texture> texture) {
    // Setting the same texture again returns early and so does not mark the graphic dirty.
    if (m_Texture == texture) return;
    m_Texture = std::move(texture);
    setAllDirty();
}

std::array<UiVertex, 4> UIline::SetVbo(std::span<const Vector2, 4> vertices, std::span<const Vector2, 4> uvs) const {
    const Color32 c(color());
    std::array<UiVertex, 4> quad;
    for (std::size_t i = 0; i < 4; ++i) quad[i] = UiVertex{{vertices[i].x, vertices[i].y, 0.0f}, c, uvs[i]};
    return quad;
}

Vector3 UIline::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
    return pivot + Quaternion::Euler(angles) * (point - pivot);
}

// For n points the result has n + 2, so at least 4. Points (0,0) and (10,0) with a capLength of 2
// give (0,0), (2,0), (8,0), (10,0). The caps are added before scaling, so capLength is in the same
// units as Points.
std::vector<Vector2> UIline::path() const {
    const std::vector<Vector2> points = Points.size() < 2 ? std::vector<Vector2>{{0, 0}, {1, 1}} : Points;
    const std::size_t n = points.size();
    std::vector<Vector2> out;
    out.reserve(n + 2);
    out.push_back(points[0]);
    out.push_back(points[0] + direction(points[0], points[1]) * capLength);
    for (std::size_t i = 1; i + 1 < n; ++i) out.push_back(points[i]);
    out.push_back(points[n - 1] - direction(points[n - 2], points[n - 1]) * capLength);
    out.push_back(points[n - 1]);
    return out;
}

void UIline::onPopulateMesh(VertexHelper& vh) {
    if (Points.size() < 2) Points = {{0, 0}, {1, 1}};
    const Rect r = rectTransform().rect();
    const Vector2 pivot = rectTransform().pivot();
    float sx = relativeSize ? r.width : 1.0f;
    float sy = relativeSize ? r.height : 1.0f;
    Vector2 offset;
    // The margin shrinks the span and half of it shifts the start, which keeps the line centred.
    // With relativeSize, width 200, margin 20 and pivot 0.5, x = 0 lands at -90 and x = 1 at 90.
    if (UseMargins) {
        sx -= Margin.x;
        sy -= Margin.y;
        offset = Margin / 2;
    }
    // Local coordinates start at the pivot, so this moves the origin to the rectangle's lower-left
    // corner.
    offset -= Vector2(pivot.x * r.width, pivot.y * r.height);

    // The caps use the left and right halves of the texture. The body has u = 0.5 at all corners,
    // so its middle column is stretched along the line however long it is.
    static constexpr std::array<Vector2, 4> startCap{Vector2(0, 0), Vector2(0, 1), Vector2(0.5f, 1), Vector2(0.5f, 0)};
    static constexpr std::array<Vector2, 4> endCap{Vector2(0.5f, 0), Vector2(0.5f, 1), Vector2(1, 1), Vector2(1, 0)};
    static constexpr std::array<Vector2, 4> body{Vector2(0.5f, 0), Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f, 0)};
    const std::vector<Vector2> line = path();
    const float half = LineThickness / 2;
    std::array<Vector2, 4> previous{};
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vector2 a = offset + Vector2(sx * line[i].x, sy * line[i].y);
        const Vector2 b = offset + Vector2(sx * line[i + 1].x, sy * line[i + 1].y);
        const float angle = std::atan2(b.y - a.y, b.x - a.x) * 180.0f / std::numbers::pi_v<float>;
        const Vector3 turn(0, 0, angle);
        // Moves the end point straight up or down by half the thickness, then turns it about that
        // end by the segment's angle, giving an offset at right angles to the segment.
        auto corner = [&](Vector2 end, float side) {
            const Vector3 p = RotatePointAroundPivot(Vector3(end.x, end.y + side, 0), Vector3(end.x, end.y, 0), turn);
            return Vector2(p.x, p.y);
        };
        // The corner order matches the texture arrays above: start low, start high, end high, end
        // low. The joint below relies on it too.
        const std::array<Vector2, 4> quad{corner(a, -half), corner(a, half), corner(b, half), corner(b, -half)};
        if (i > 0) {
            // Joins the previous quad's end edge to this quad's start edge, filling the wedge at a
            // bend. On a straight run the two edges coincide and the joint has no area.
            const std::array<Vector2, 4> joint{previous[2], previous[3], quad[0], quad[1]};
            vh.addQuad(SetVbo(joint, body));
        }
        const bool first = i == 0;
        const bool last = i + 2 == line.size();
        // path yields at least three segments, so the first and the last are never the same one
        // and both caps are drawn.
        vh.addQuad(SetVbo(quad, first ? startCap : last ? endCap : body));
        previous = quad;
    }
}

}  // namespace morvane
