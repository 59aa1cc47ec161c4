/*
 * Queues layout roots and rebuilds them in four passes. markLayoutForRebuild climbs from a changed
 * rectangle to the outermost enclosing group and stores it in pending_; rebuildDirty empties that
 * queue, parents before descendants. Widths are calculated and applied before heights are
 * calculated, so a height may depend on the final width.
 */
#include "platform/canvas/LayoutRebuilder.h"

#include "platform/canvas/ILayoutController.h"
#include "platform/canvas/ILayoutElement.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace morvane {

namespace {

// T may be an interface that is not itself a Component, hence the dynamic_cast from each
// component.
template <class T>
std::vector<T*> enabledOn(const Node& node) {
    std::vector<T*> out;
    for (const auto& component : node.components()) {
        auto* t = dynamic_cast<T*>(component.get());
        if (t && component->isActiveAndEnabled()) out.push_back(t);
    }
    return out;
}

bool hasEnabledLayoutGroup(const Node& node) { return !enabledOn<ILayoutGroup>(node).empty(); }

template <class Action>
void forEachChildRect(RectTransform& rect, Action action) {
    for (const auto& child : rect.node().children())
        if (child->activeInHierarchy())
            if (auto* childRect = child->getComponent<RectTransform>()) action(*childRect);
}

// Children first, then the node's own elements.
template <class Action>
void performCalculation(RectTransform& rect, Action action) {
    // A group adds up what its children report, so their sizes must be ready before its own
    // elements run.
    forEachChildRect(rect, [&](RectTransform& child) { performCalculation(child, action); });
    for (ILayoutElement* element : enabledOn<ILayoutElement>(rect.node())) action(*element);
}

// The node's self controllers, then its other controllers, then the children.
template <class Action>
void performControl(RectTransform& rect, Action action) {
    const std::vector<ILayoutController*> controllers = enabledOn<ILayoutController>(rect.node());
    // Self controllers go first so the node's own size is settled before other controllers divide
    // it among the children; the children follow once their parent has placed them.
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    forEachChildRect(rect, [&](RectTransform& child) { performControl(child, action); });
}

int depthOf(const Node& node) {
    int depth = 0;
    for (const Node* n = node.parent(); n; n = n->parent()) ++depth;
    return depth;
}

}  // namespace

void LayoutRebuilder::markLayoutForRebuild(RectTransform& rect) {
    // Marks made while rebuildDirty runs are dropped, so changes made by the layout itself cannot
    // queue another round.
    if (rebuilding_ || !rect.node().inScene()) return;
    RectTransform* root = &rect;
    // Climbs through unbroken layout groups only. If A and B are groups and C sits in B inside A,
    // marking C queues A; if B has no enabled group, the climb stops at C.
    for (RectTransform* parent = rect.parentRect(); parent; parent = parent->parentRect()) {
        if (!parent->node().activeInHierarchy() || !hasEnabledLayoutGroup(parent->node())) break;
        root = parent;
    }
    // No group above takes part and the node has no enabled controller, so a rebuild would have
    // nothing to start from.
    if (root == &rect && enabledOn<ILayoutController>(rect.node()).empty()) return;
    const Handle<RectTransform> handle(root);
    // Several changes under the same root leave a single entry.
    if (std::find(pending_.begin(), pending_.end(), handle) == pending_.end()) pending_.push_back(handle);
}

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform& rect) {
    if (!rect.node().activeInHierarchy()) return;
    calculateLayoutInputHorizontal(rect);
    setLayoutHorizontal(rect);
    calculateLayoutInputVertical(rect);
    setLayoutVertical(rect);
}

void LayoutRebuilder::calculateLayoutInputHorizontal(RectTransform& rect) {
    performCalculation(rect, [](ILayoutElement& e) { e.calculateLayoutInputHorizontal(); });
}

void LayoutRebuilder::setLayoutHorizontal(RectTransform& rect) {
    performControl(rect, [](ILayoutController& c) { c.setLayoutHorizontal(); });
}

void LayoutRebuilder::calculateLayoutInputVertical(RectTransform& rect) {
    performCalculation(rect, [](ILayoutElement& e) { e.calculateLayoutInputVertical(); });
}

void LayoutRebuilder::setLayoutVertical(RectTransform& rect) {
    performControl(rect, [](ILayoutController& c) { c.setLayoutVertical(); });
}

void LayoutRebuilder::rebuildDirty() {
    if (rebuilding_ || pending_.empty()) return;
    std::vector<RectTransform*> roots;
    // Entries whose rectangle is gone or inactive are discarded, not kept for a later call.
    for (const Handle<RectTransform>& h : pending_)
        if (RectTransform* r = h.get(); r && r->node().activeInHierarchy()) roots.push_back(r);
    pending_.clear();
    // Shallow roots come first, so an ancestor is already in done when its descendants are
    // checked.
    std::stable_sort(roots.begin(), roots.end(),
                     [](RectTransform* a, RectTransform* b) { return depthOf(a->node()) < depthOf(b->node()); });
    // The destructor clears the flag even if a layout callback throws; otherwise later marks would
    // all be ignored.
    struct Guard {
        Guard() { rebuilding_ = true; }
        ~Guard() { rebuilding_ = false; }
    } guard;
    std::vector<RectTransform*> done;
    for (RectTransform* root : roots) {
        // Rebuilding a root also descends through its active child rectangles, so a pending root
        // beneath one already done is skipped instead of being laid out twice.
        const bool covered = std::any_of(done.begin(), done.end(),
                                         [&](RectTransform* d) { return root->node().isChildOf(d->node()); });
        if (covered) continue;
        forceRebuildLayoutImmediate(*root);
        done.push_back(root);
    }
}

}  // namespace morvane
