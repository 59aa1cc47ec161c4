/*
 * Appends vertices and triangle indices to two growing buffers: a rectangle becomes a quad, a quad
 * becomes four vertices and two triangles, and clearing empties both buffers together so no index
 * outlives its vertex.
 */
#include "platform/canvas/VertexHelper.h"

#include <cassert>

namespace morvane {

void VertexHelper::clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::addTriangle(int a, int b, int c) {
    assert(a >= 0 && b >= 0 && c >= 0 && a < vertexCount() && b < vertexCount() && c < vertexCount());
    indices_.push_back(static_cast<std::uint32_t>(a));
    indices_.push_back(static_cast<std::uint32_t>(b));
    indices_.push_back(static_cast<std::uint32_t>(c));
}

void VertexHelper::addQuad(std::span<const UiVertex, 4> quad) {
    // Taken before the vertices are added: with 8 already present, the triangles are (8, 9, 10)
    // and (10, 11, 8).
    const int start = vertexCount();
    for (const UiVertex& v : quad) vertices_.push_back(v);
    addTriangle(start, start + 1, start + 2);
    addTriangle(start + 2, start + 3, start);
}

void VertexHelper::addRect(Vector2 min, Vector2 max, Color32 color, Vector2 uvMin, Vector2 uvMax) {
    const UiVertex quad[4] = {
        {{min.x, min.y, 0.0f}, color, {uvMin.x, uvMin.y}},
        {{min.x, max.y, 0.0f}, color, {uvMin.x, uvMax.y}},
        {{max.x, max.y, 0.0f}, color, {uvMax.x, uvMax.y}},
        {{max.x, min.y, 0.0f}, color, {uvMax.x, uvMin.y}},
    };
    addQuad(quad);
}

}  // namespace morvane
