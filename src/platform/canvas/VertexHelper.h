#pragma once
// Collects the vertices and triangles a graphic builds (its mesh hook fills one).

#include "platform/canvas/UiVertex.h"

#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

class VertexHelper {
public:
    void clear();
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    /// Indices of vertices added before; out-of-range indices are a programmer error.
    void addTriangle(int a, int b, int c);
    /// Four vertices in order around the quad, as triangles (0, 1, 2) and (2, 3, 0).
    void addQuad(std::span<const UiVertex, 4> quad);
    /// An axis-aligned quad from min to max with texture coordinates from uvMin to uvMax.
    void addRect(Vector2 min, Vector2 max, Color32 color, Vector2 uvMin, Vector2 uvMax);

    std::span<const UiVertex> vertices() const { return vertices_; }
    std::span<UiVertex> vertices() { return vertices_; }
    std::span<const std::uint32_t> indices() const { return indices_; }

private:
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace morvane
