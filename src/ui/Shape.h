#pragma once
// A circle, ring or ring segment built from its own vertex quads: a disc of pie slices (fill),
// or a ring of `thickness` that can sweep only part of the turn (fillRate). The angle 0 lies at
// the left of the circle and angles grow through the bottom. Callers set size, thickness or the
// colour and then call Update_. Drawn with its texture, or white without one.

#include "platform/base/Vector2.h"
#include "platform/canvas/Graphic.h"
#include "platform/scene/Cloneable.h"

#include <array>
#include <memory>
#include <span>

namespace morvane {

class Shape final : public Cloneable<Shape, Graphic> {
public:
    std::shared_ptr<morvane::Texture> Texture;
    /// Width and height, applied by Update_.
    float size = 100.0f;
    /// Pie slices to the centre instead of a ring.
    bool fill = true;
    float thickness = 5.0f;
    /// Angular steps in a full turn.
    int segments = 360;
    /// The partial-sweep ring layout; Update_ sets it to the opposite of fill.
    bool FixedToSegments = false;
    /// Share of the full turn the ring layout draws.
    float fillRate = 1.0f;

    const std::shared_ptr<morvane::Texture>& texture() const { return Texture; }
    /// A different texture marks the vertices and the material dirty.
    void setTexture(std::shared_ptr<morvane::Texture> texture);
    std::shared_ptr<morvane::Texture> mainTexture() override { return Texture; }

    /// Applies size, fill and thickness and rebuilds.
    void Update_();

    /// Four UI vertices in the graphic's colour from four positions and texture coordinates.
    std::array<UiVertex, 4> SetVbo(std::span<const Vector2, 4> vertices, std::span<const Vector2, 4> uvs) const;
    /// One step of the ring walk: the quad from the previous outer and inner points to the
    /// points at (c, s); prevX and prevY then take the new outer and inner points.
    void StepThroughPointsAndFill(float outer, float inner, Vector2& prevX, Vector2& prevY, Vector2& pos0, Vector2& pos1,
                                  Vector2& pos2, Vector2& pos3, float c, float s) const;

protected:
    void onPopulateMesh(VertexHelper& vh) override;
};

}  // namespace morvane
