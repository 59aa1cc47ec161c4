/*
 * Keeps the list of live renderers, maintained by the enable and disable callbacks, and computes
 * world-space boxes.
 */
#include "platform/gfx/MeshRenderer.h"

#include "platform/gfx/LiveList.h"
#include "platform/scene/Node.h"

namespace morvane {
namespace {

// Built on first use, so it exists before the first renderer registers.
LiveList<MeshRenderer>& registry() {
    static LiveList<MeshRenderer> list;
    return list;
}

}  // namespace

// Keeps a dangling pointer out of the list; removing an absent item does nothing.
MeshRenderer::~MeshRenderer() { registry().remove(this); }

void MeshRenderer::onEnable() { registry().add(this); }
void MeshRenderer::onDisable() { registry().remove(this); }

std::span<MeshRenderer* const> MeshRenderer::live() { return registry().items(); }

Bounds MeshRenderer::worldBounds() const {
    if (!mesh_) return Bounds();
    return transformBounds(mesh_->bounds(), transform().localToWorldMatrix());
}

Bounds transformBounds(const Bounds& bounds, const Matrix4x4& matrix) {
    // Centre moved, half-size spread over the absolute matrix columns.
    const Vector3 center = matrix.MultiplyPoint3x4(bounds.center);
    // A quarter turn about z takes extents (1, 2, 3) to (2, 1, 3); absolute values stop negative
    // entries from shrinking the box.
    Vector3 extents;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            extents[row] += std::abs(matrix(row, column)) * bounds.extents[column];
    Bounds result;
    result.center = center;
    result.extents = extents;
    return result;
}

}  // namespace morvane
