/*
 * Builds the mesh as one quad per angular step, each starting at the edge where the last one
 * ended. Update_ turns the public fields into a layout size and a drawing mode and marks the
 * graphic dirty. onPopulateMesh then walks the angles, with StepThroughPointsAndFill giving the
 * corners and SetVbo adding the colour. The mode flag follows fill only in Update_, yet the step
 * method reads fill directly, so a change to fill needs Update_ to keep them in agreement.
 */
#include "ui/Shape.h"

#include "platform/canvas/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morvane {

void Shape::setTexture(std::shared_ptr<morvane::Texture> texture) {
    if (Texture == texture) return;
    Texture = std::move(texture);
    setAllDirty();
}

void Shape::Update_() {
    setAllDirty();
    FixedToSegments = !fill;
    rectTransform().setSizeWithCurrentAnchors(Axis::Horizontal, size);
    rectTransform().setSizeWithCurrentAnchors(Axis::Vertical, size);
    thickness = std::max(thickness, 0.0f);
}

std::array<UiVertex, 4> Shape::SetVbo(std::span<const Vector2, 4> vertices, std::span<const Vector2, 4> uvs) const {
    const Color32 c(color());
    std::array<UiVertex, 4> quad;
    for (std::size_t i = 0; i < 4; ++i) quad[i] = UiVertex{{vertices[i].x, vertices[i].y, 0.0f}, c, uvs[i]};
    return quad;
}

void Shape::StepThroughPointsAndFill(float outer, float inner, Vector2& prevX, Vector2& prevY, Vector2& pos0, Vector2& pos1,
                                     Vector2& pos2, Vector2& pos3, float c, float s) const {
    pos0 = prevX;
    pos1 = Vector2(c, s) * outer;
    // In fill mode both inner corners collapse to the centre, so the quad becomes a pie slice.
    pos2 = fill ? Vector2::zero : Vector2(c, s) * inner;
    pos3 = fill ? Vector2::zero : prevY;
    prevX = pos1;
    prevY = pos2;
}

void Shape::onPopulateMesh(VertexHelper& vh) {
    const Rect r = rectTransform().rect();
    const Vector2 pivot = rectTransform().pivot();
    const float w = r.width;
    const float h = r.height;
    const float outer = -pivot.x * w;
    // With pivot 0.5, width and size 100 and thickness 5, outer is -50 and inner is -45; the
    // negative radius is what puts angle 0 on the left. The clamp to size / 2 stops a thick ring
    // at the centre.
    const float inner = std::clamp(thickness, 0.0f, size / 2) - pivot.x * w;
    Vector2 prevX, prevY;
    std::array<Vector2, 4> pos;
    if (FixedToSegments) {
        static constexpr std::array<Vector2, 4> uvs{Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)};
        // The first step has no earlier edge to join, hence segments + 1. With 360 segments,
        // fillRate 1 gives 361 steps and 0.5 gives floor(180.5) = 180.
        const int count = int(std::floor(fillRate * float(segments + 1)));
        for (int i = 0; i < count; ++i) {
            const float a = float(i) * 360.0f / float(segments) * std::numbers::pi_v<float> / 180.0f;
            StepThroughPointsAndFill(outer, inner, prevX, prevY, pos[0], pos[1], pos[2], pos[3], std::cos(a), std::sin(a));
            vh.addQuad(SetVbo(pos, uvs));
        }
        return;
    }
    // The inclusive bound adds the step at the full turn, which closes the circle.
    for (int i = 0; i <= segments; ++i) {
        const float a = float(i) * 2.0f * std::numbers::pi_v<float> / float(segments);
        StepThroughPointsAndFill(outer, inner, prevX, prevY, pos[0], pos[1], pos[2], pos[3], std::cos(a), std::sin(a));
        std::array<Vector2, 4> uvs;
        // With width 100, x = -50 maps to 0 and x = 50 to 1, so the texture spans the whole disc.
        for (std::size_t k = 0; k < 4; ++k) uvs[k] = {pos[k].x / w + 0.5f, pos[k].y / h + 0.5f};
        vh.addQuad(SetVbo(pos, uvs));
    }
}

}  // namespace morvane
