/*
 * Caches a graphic's mesh and rebuilds it lazily. Changes only mark state dirty; mesh()
 * repopulates when next asked, and meshParts() then describes the index buffer that mesh() left
 * behind. Layout is notified separately through LayoutRebuilder, since a colour change leaves
 * sizes alone.
 */
#include "platform/canvas/Graphic.h"

#include "platform/canvas/LayoutRebuilder.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/Node.h"

#include <cassert>

namespace morvane {

// The mesh and its rectangle are not copied, so a copy starts dirty and builds its own on first
// use.
Graphic::Graphic(const Graphic& other)
    : Component(other), color_(other.color_), tint_(other.tint_), raycastTarget_(other.raycastTarget_),
      material_(other.material_) {}

void Graphic::setColor(const Color& color) {
    if (color_ == color) return;
    color_ = color;
    setVerticesDirty();
}

void Graphic::setLayoutDirty() {
    if (auto* rt = node().getComponent<RectTransform>()) LayoutRebuilder::markLayoutForRebuild(*rt);
}

void Graphic::setAllDirty() {
    setVerticesDirty();
    setLayoutDirty();
}

const VertexHelper& Graphic::mesh() {
    const Rect r = rectTransform().rect();
    // Comparing rectangles catches a resize that nobody announced through setVerticesDirty().
    if (meshDirty_ || r != meshRect_) {
        mesh_.clear();
        onPopulateMesh(mesh_);
        meshRect_ = r;
        meshDirty_ = false;
    }
    return mesh_;
}

void Graphic::meshParts(std::vector<MeshPart>& out) {
    out.push_back({mainTexture(), 0, static_cast<std::uint32_t>(mesh_.indices().size())});
}

RectTransform& Graphic::rectTransform() const {
    auto* rt = node().getComponent<RectTransform>();
    assert(rt && "a graphic needs a RectTransform on its node");
    return *rt;
}

void Graphic::onPopulateMesh(VertexHelper& vh) {
    const Rect r = rectTransform().rect();
    vh.addRect(r.min(), r.max(), Color32(color_), {0.0f, 0.0f}, {1.0f, 1.0f});
}

}  // namespace morvane
