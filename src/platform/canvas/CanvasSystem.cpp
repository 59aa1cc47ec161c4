#include "platform/canvas/CanvasSystem.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/LayoutRebuilder.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/Node.h"

#include <cstdint>

namespace morvane {

namespace {

// Visits every active rect transform with its parent's rectangle, parents first; each
// rectangle is worked out once, from its parent's.
template <class Visit>
void forEachRect(RectTransform& rect, const Rect& parent, Visit visit) {
    visit(rect, parent);
    const Rect own = rect.rectIn(parent);
    for (const auto& child : rect.node().children())
        if (child->activeInHierarchy())
            if (auto* rt = child->getComponent<RectTransform>()) forEachRect(*rt, own, visit);
}

template <class Visit>
void forEachRect(RectTransform& root, Visit visit) {
    const RectTransform* parent = root.parentRect();
    forEachRect(root, parent ? parent->rect() : Rect::zero, visit);
}

void markChanges(RectTransform& rect, const Rect& parent) {
    if (!rect.changedSinceNoted(rect.rectIn(parent).size())) return;
    LayoutRebuilder::markLayoutForRebuild(rect);
    Node* oldParent = rect.notedParent();
    if (oldParent && oldParent != rect.node().parent())
        if (auto* old = oldParent->getComponent<RectTransform>()) LayoutRebuilder::markLayoutForRebuild(*old);
}

}  // namespace

void CanvasSystem::update() {
    std::vector<RectTransform*> roots;
    for (Canvas* canvas : Canvas::drawingCanvases()) {
        if (!canvas->isRootCanvas()) continue;
        if (auto* scaler = canvas->node().getComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
            scaler->apply();
        canvas->fitToScreen();
        roots.push_back(&canvas->rectTransform());
    }
    // A tree where nothing moved, resized, showed, hid or changed parent since the last walk,
    // and no layout waits, is as the last walk left it.
    static std::uint64_t walkedAt = ~std::uint64_t(0);
    if (RectTransform::changeCount() == walkedAt && LayoutRebuilder::pendingCount() == 0) return;
    // One walk places every shown rectangle (parents first, so each is placed in its parent's
    // final rectangle) and notes which changed; hidden ones are placed when they show.
    for (RectTransform* root : roots)
        forEachRect(*root, [](RectTransform& rt, const Rect& parent) {
            rt.refreshIn(parent);
            markChanges(rt, parent);
        });
    // Without a layout to rebuild no shown rectangle differs from what was noted.
    const bool changed = LayoutRebuilder::pendingCount() > 0;
    LayoutRebuilder::rebuildDirty();
    if (changed)
        for (RectTransform* root : roots)
            forEachRect(*root, [](RectTransform& rt, const Rect& parent) { rt.noteCurrentState(rt.rectIn(parent).size()); });
    walkedAt = RectTransform::changeCount();
}

}  // namespace morvane
