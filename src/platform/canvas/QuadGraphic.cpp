/*
 * Keeps a list of supplied quads and emits them tinted by the graphic's colour.
 */
#include "platform/canvas/QuadGraphic.h"

namespace morvane {

void QuadGraphic::setQuads(std::vector<Quad> quads) {
    quads_ = std::move(quads);
    setVerticesDirty();
}

void QuadGraphic::addQuad(const Quad& quad) {
    quads_.push_back(quad);
    setVerticesDirty();
}

void QuadGraphic::onPopulateMesh(VertexHelper& vh) {
    const Color tintColor = color();
    // Works on a copy, so the tint does not build up in quads_ over repeated rebuilds.
    for (Quad quad : quads_) {
        for (UiVertex& v : quad) v.color = Color32(v.color.toColor() * tintColor);
        vh.addQuad(quad);
    }
}

}  // namespace morvane
