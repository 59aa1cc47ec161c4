#pragma once
// A polyline of constant thickness with textured end caps, built from its own quads: the first
// and last 24 units of the path are caps drawn with the left and right halves of the texture,
// the body with its middle column, and each corner is closed by a joint quad. Points are layout
// units, or fractions of the rectangle with relativeSize; fewer than two points draw from (0, 0)
// to (1, 1).

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/canvas/Graphic.h"
#include "platform/scene/Cloneable.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace morvane {

class UIline final : public Cloneable<UIline, Graphic> {
public:
    /// Length of each end cap.
    static constexpr float capLength = 24.0f;

    std::shared_ptr<Texture> m_Texture;
    float LineThickness = 2.0f;
    bool UseMargins = false;
    Vector2 Margin;
    std::vector<Vector2> Points;
    bool relativeSize = false;

    const std::shared_ptr<Texture>& texture() const { return m_Texture; }
    /// A different texture marks the vertices and the material dirty.
    void setTexture(std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> mainTexture() override { return m_Texture; }

    /// The drawn path in the points' own units: caps included.
    std::vector<Vector2> path() const;

    /// Four UI vertices in the graphic's colour.
    std::array<UiVertex, 4> SetVbo(std::span<const Vector2, 4> vertices, std::span<const Vector2, 4> uvs) const;
    /// pivot + (point - pivot) turned by the Euler angles (degrees).
    static Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles);

protected:
    void onPopulateMesh(VertexHelper& vh) override;
};

}  // namespace morvane
