#include "platform/canvas/CanvasSystem.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/LayoutRebuilder.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/Node.h"

namespace morvane {

namespace {

template <class Visit>
void forEachRect(RectTransform& rect, Visit visit) {
    visit(rect);
    for (const auto& child : rect.node().children())
        if (child->activeInHierarchy())
            if (auto* rt = child->getComponent<RectTransform>()) forEachRect(*rt, visit);
}

void markChanges(RectTransform& rect) {
    if (!rect.changedSinceNoted()) return;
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
    for (RectTransform* root : roots) {
        root->refreshSubtree();
        forEachRect(*root, markChanges);
    }
    LayoutRebuilder::rebuildDirty();
    for (RectTransform* root : roots) forEachRect(*root, [](RectTransform& rt) { rt.noteCurrentState(); });
}

}  // namespace morvane
