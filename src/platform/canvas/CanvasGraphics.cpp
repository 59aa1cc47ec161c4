/*
 * Walks the tree from the canvas's node and carries the inherited group and mask values down in a
 * WalkState. The state is passed by value, so what one child changes never reaches its siblings.
 */
#include "platform/canvas/CanvasGraphics.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/ClipRect.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/RectMask2D.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace morvane {

namespace {

struct WalkState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
};

void walk(const Canvas& canvas, const Node& node, WalkState state, std::vector<CanvasEntry>& out) {
    if (!node.activeInHierarchy()) return;
    // The canvas's own node is exempt, otherwise a canvas that draws its own list would stop its
    // own walk.
    if (&node != &canvas.node())
        for (const Canvas* nested : node.getComponents<Canvas>())
            if (nested->isActiveAndEnabled() && nested->drawsOwnList()) return;

    // Groups come before the graphics, so they also affect graphics on the same node. An alpha of
    // 0.5 under another 0.5 gives 0.25, or 0.5 if the group ignores its parents.
    for (const CanvasGroup* group : node.getComponents<CanvasGroup>()) {
        if (!group->isActiveAndEnabled()) continue;
        if (group->ignoreParentGroups()) {
            state.alpha = group->alpha();
            state.blocksRaycasts = group->blocksRaycasts();
        } else {
            state.alpha *= group->alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
        }
    }
    for (const auto& component : node.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->isActiveAndEnabled()) continue;
        out.push_back({graphic, int(out.size()), state.alpha, state.blocksRaycasts, state.clipped, state.clip});
    }
    // Masks come after the graphics, so a mask clips the nodes below but not its own node's
    // graphics.
    for (const RectMask2D* mask : node.getComponents<RectMask2D>()) {
        if (!mask->isActiveAndEnabled()) continue;
        const Rect r = mask->canvasRect(canvas);
        // The first mask is taken as it is, since the clip means nothing until clipped is set.
        state.clip = state.clipped ? intersectRects(state.clip, r) : r;
        state.clipped = true;
    }
    for (const auto& child : node.children()) walk(canvas, *child, state, out);
}

}  // namespace

std::vector<CanvasEntry> collectCanvasGraphics(const Canvas& canvas) {
    std::vector<CanvasEntry> out;
    walk(canvas, canvas.node(), WalkState{}, out);
    return out;
}

}  // namespace morvane
