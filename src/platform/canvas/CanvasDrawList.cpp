/*
 * Builds the list in two passes. The first appends each visible graphic's vertices, moved into
 * canvas space and tinted, and records its mesh parts with a state key and bounds. The second
 * takes the parts in the order batchOrder gives, writes their indices and extends the last batch
 * for as long as the state stays equal. Parts point into the graphics' own index arrays, so those
 * meshes must not change until build returns.
 */
#include "platform/canvas/CanvasDrawList.h"

#include "platform/canvas/BatchOrder.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/ClipRect.h"
#include "platform/canvas/CanvasGraphics.h"
#include "platform/canvas/Graphic.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <limits>

namespace morvane {

namespace {

struct Part {
    std::uint32_t key = 0;
    Rect bounds;
    std::uint32_t vertexBase = 0;
    const std::uint32_t* indices = nullptr;  // the graphic's own indices of this part
    std::uint32_t indexCount = 0;
};

// The clip counts only when both are clipped, so unclipped batches still merge if their unused
// clip rectangles differ.
bool sameState(const UiBatch& a, const UiBatch& b) {
    return a.texture == b.texture && a.material == b.material && a.clipped == b.clipped && (!a.clipped || a.clip == b.clip);
}

}  // namespace

void CanvasDrawList::build(const Canvas& canvas) {
    vertices.clear();
    indices.clear();
    batches.clear();
    std::vector<UiBatch> states;  // distinct batch states; a part's key is its index here
    std::vector<Part> parts;
    std::vector<Graphic::MeshPart> meshParts;
    const Matrix4x4 worldToCanvas = canvas.worldToCanvas();

    for (const CanvasEntry& entry : collectCanvasGraphics(canvas)) {
        if (entry.alpha <= 0.0f) continue;
        Graphic& graphic = *entry.graphic;
        const VertexHelper& mesh = graphic.mesh();
        if (mesh.indices().empty()) continue;
        const Matrix4x4 toCanvas = worldToCanvas * graphic.transform().localToWorldMatrix();
        const Color tint = graphic.tint() * Color(1.0f, 1.0f, 1.0f, entry.alpha);
        // Mesh indices count from the graphic's own first vertex. With 8 vertices already in the
        // list, its indices 0, 1, 2 are later written as 8, 9, 10.
        const std::uint32_t base = static_cast<std::uint32_t>(vertices.size());
        // The limits start inverted, so the first vertex sets both ends.
        float xMin = std::numeric_limits<float>::max(), yMin = xMin;
        float xMax = std::numeric_limits<float>::lowest(), yMax = xMax;
        for (UiVertex v : mesh.vertices()) {
            v.position = toCanvas.MultiplyPoint3x4(v.position);
            if (tint != Color::white) v.color = Color32(v.color.toColor() * tint);
            xMin = std::min(xMin, v.position.x);
            yMin = std::min(yMin, v.position.y);
            xMax = std::max(xMax, v.position.x);
            yMax = std::max(yMax, v.position.y);
            vertices.push_back(v);
        }
        Rect bounds = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
        if (entry.clipped) {
            bounds = intersectRects(bounds, entry.clip);
            if (bounds.width <= 0.0f || bounds.height <= 0.0f) {
                // No part refers to these vertices yet, so cutting back to base undoes the graphic
                // completely.
                vertices.resize(base);  // wholly clipped away
                continue;
            }
        }
        meshParts.clear();
        graphic.meshParts(meshParts);
        for (const Graphic::MeshPart& mp : meshParts) {
            // Empty or out-of-range parts are dropped; the first test also keeps the unsigned
            // length below from wrapping.
            if (mp.indexEnd <= mp.indexBegin || mp.indexEnd > mesh.indices().size()) continue;
            UiBatch state;
            state.texture = mp.texture;
            state.material = graphic.material();
            state.clipped = entry.clipped;
            state.clip = entry.clip;
            auto it = std::find_if(states.begin(), states.end(), [&](const UiBatch& s) { return sameState(s, state); });
            if (it == states.end()) it = states.insert(states.end(), state);
            // All parts of one graphic share its whole bounds and vertex base.
            parts.push_back({static_cast<std::uint32_t>(it - states.begin()), bounds, base,
                             mesh.indices().data() + mp.indexBegin, mp.indexEnd - mp.indexBegin});
        }
    }

    std::vector<BatchItem> items;
    items.reserve(parts.size());
    for (const Part& p : parts) items.push_back({p.key, p.bounds});
    // Items were filled in the order of parts, so each index returned is also an index into parts.
    for (std::size_t i : batchOrder(items)) {
        const Part& p = parts[i];
        // Only the last batch is compared, because joining an earlier one would break the drawing
        // order: keys 0, 0, 1, 0 give three batches.
        if (batches.empty() || !sameState(batches.back(), states[p.key])) {
            UiBatch batch = states[p.key];
            batch.indexBegin = static_cast<std::uint32_t>(indices.size());
            batch.indexCount = 0;
            batches.push_back(batch);
        }
        for (std::uint32_t k = 0; k < p.indexCount; ++k) indices.push_back(p.vertexBase + p.indices[k]);
        batches.back().indexCount += p.indexCount;
    }
}

}  // namespace morvane
