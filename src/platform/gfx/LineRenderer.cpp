/*
 * Lists the enabled line renderers and turns each one's points into world-space segments, which
 * buildThickLines makes into quads for a given camera.
 */
#include "platform/gfx/LineRenderer.h"

#include "platform/gfx/LiveList.h"
#include "platform/gfx/ThickLines.h"
#include "platform/scene/Node.h"

namespace morvane {
namespace {

LiveList<LineRenderer>& registry() {
    static LiveList<LineRenderer> list;
    return list;
}

}  // namespace

// quads_ is left out on purpose and starts empty. A new setting has to be added to this list by
// hand or copies lose it.
LineRenderer::LineRenderer(const LineRenderer& other)
    : Cloneable<LineRenderer>(other), positions(other.positions), loop(other.loop), useWorldSpace(other.useWorldSpace),
      width(other.width), color(other.color), material(other.material) {}

LineRenderer::~LineRenderer() { registry().remove(this); }

void LineRenderer::onEnable() { registry().add(this); }
void LineRenderer::onDisable() { registry().remove(this); }

std::span<LineRenderer* const> LineRenderer::live() { return registry().items(); }

Mesh& LineRenderer::buildFor(const Camera& camera) {
    std::vector<Vector3> segments;
    const std::size_t count = positions.size();
    // Four points give 3 segments, or 4 when looped; fewer than two give none.
    const std::size_t segmentCount = count < 2 ? 0 : (loop ? count : count - 1);
    segments.reserve(segmentCount * 2);
    for (std::size_t i = 0; i < segmentCount; ++i) {
        // The remainder matters only for a loop: with 4 points, segment 3 runs from point 3 back
        // to point 0.
        const Vector3 a = positions[i], b = positions[(i + 1) % count];
        segments.push_back(useWorldSpace ? a : transform().TransformPoint(a));
        segments.push_back(useWorldSpace ? b : transform().TransformPoint(b));
    }
    // The same mesh is refilled on each call, so the returned reference shows the latest camera's
    // quads only.
    buildThickLines(quads_, segments, width, color, camera);
    return quads_;
}

}  // namespace morvane
