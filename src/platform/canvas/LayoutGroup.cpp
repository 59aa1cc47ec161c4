/*
 * Supplies the steps layout groups share: collecting the children, recording the group's totals,
 * and working out and setting positions. The horizontal calculation refreshes the child list, and
 * LayoutRebuilder runs that pass first, so the later passes work on the same list.
 */
#include "platform/canvas/LayoutGroup.h"

#include "platform/canvas/LayoutElement.h"
#include "platform/canvas/LayoutRebuilder.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/Node.h"

#include <cassert>

namespace morvane {

// Copies the settings only. The totals and the child list start empty, because the other group's
// list points at its own children; the next horizontal calculation fills this one.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Component(other), ILayoutElement(other), ILayoutGroup(other), padding_(other.padding_),
      childAlignment_(other.childAlignment_) {}

void LayoutGroup::setPadding(const RectOffset& padding) {
    padding_ = padding;
    setDirty();
}

void LayoutGroup::setChildAlignment(TextAnchor alignment) {
    childAlignment_ = alignment;
    setDirty();
}

void LayoutGroup::calculateLayoutInputHorizontal() { collectChildren(); }

RectTransform& LayoutGroup::rectTransform() const {
    auto* rt = node().getComponent<RectTransform>();
    assert(rt && "a layout group needs a RectTransform on its node");
    return *rt;
}

void LayoutGroup::collectChildren() {
    rectChildren_.clear();
    for (const auto& child : node().children()) {
        if (!child->activeInHierarchy()) continue;
        auto* rt = child->getComponent<RectTransform>();
        if (!rt) continue;
        // One enabled LayoutElement that ignores layout is enough to leave the child out, whatever
        // others it has.
        const bool ignored = [&] {
            for (LayoutElement* e : child->getComponents<LayoutElement>())
                if (e->isActiveAndEnabled() && e->ignoreLayout()) return true;
            return false;
        }();
        if (!ignored) rectChildren_.push_back(rt);
    }
}

void LayoutGroup::setLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::startOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rectTransform().rect().size()[axis];
    // With 200 available, 120 required including a left padding of 10, and an alignment factor of
    // 0.5, the surplus is 80 and the block starts at 10 + 40 = 50. When the children need more
    // than there is, the surplus is negative and a nonzero factor moves the start back.
    const float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * alignmentOnAxis(childAlignment_, axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos, std::optional<float> size) {
    // Without a size, the child's current sizeDelta is passed on as its length.
    const float along = size ? *size : child.sizeDelta()[axis];
    child.setInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, along);
}

void LayoutGroup::setDirty() {
    if (auto* rt = node().getComponent<RectTransform>()) LayoutRebuilder::markLayoutForRebuild(*rt);
}

}  // namespace morvane
