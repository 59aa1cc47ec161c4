/*
 * Measures and places children in one line, for rows and columns alike. calcAlongAxis() combines
 * the child sizes into the group's own totals, and setChildrenAlongAxis() reads those totals back
 * to divide up the real size, so it relies on an earlier measurement with the same axis and
 * direction. Both get a child's sizes from childSizes() and so apply the same rule to it.
 */
#include "platform/canvas/HorizontalOrVerticalLayoutGroup.h"

#include "platform/base/Mathf.h"
#include "platform/canvas/LayoutUtility.h"
#include "platform/canvas/RectTransform.h"

#include <algorithm>

namespace morvane {

void HorizontalOrVerticalLayoutGroup::setSpacing(float spacing) {
    spacing_ = spacing;
    setDirty();
}

void HorizontalOrVerticalLayoutGroup::setChildForceExpandWidth(bool on) {
    forceExpand_[0] = on;
    setDirty();
}

void HorizontalOrVerticalLayoutGroup::setChildForceExpandHeight(bool on) {
    forceExpand_[1] = on;
    setDirty();
}

void HorizontalOrVerticalLayoutGroup::setChildControlWidth(bool on) {
    controlSize_[0] = on;
    setDirty();
}

void HorizontalOrVerticalLayoutGroup::setChildControlHeight(bool on) {
    controlSize_[1] = on;
    setDirty();
}

void HorizontalOrVerticalLayoutGroup::setReverseArrangement(bool on) {
    reverse_ = on;
    setDirty();
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::childSizes(const RectTransform& child,
                                                                                        int axis) const {
    ChildSizes sizes{};
    if (!controlSize_[axis]) {
        // Without size control the child's current size is both its minimum and its preferred
        // size.
        sizes.min = child.sizeDelta()[axis];
        sizes.preferred = sizes.min;
        sizes.flexible = 0.0f;
    } else {
        const Axis a = static_cast<Axis>(axis);
        sizes.min = LayoutUtility::minSize(child, a);
        sizes.preferred = LayoutUtility::preferredSize(child, a);
        sizes.flexible = LayoutUtility::flexibleSize(child, a);
    }
    // Applies to uncontrolled children too: their slot grows, and they are aligned inside it.
    if (forceExpand_[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when `axis` runs across the line: axis 1 for a row, axis 0 for a column.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (const RectTransform* child : rectChildren()) {
        const ChildSizes s = childSizes(*child, axis);
        if (alongOtherAxis) {
            // Across the line the largest child decides; along it the sizes and gaps add up.
            totalMin = std::max(s.min + combinedPadding, totalMin);
            totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    // The loop added a gap after each child, but three children have only two gaps between them.
    // An empty group added none.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // A child may prefer less than its minimum; the interpolation during placement needs the
    // totals in order.
    totalPreferred = std::max(totalMin, totalPreferred);
    setLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis, bool isVertical) {
    collectChildren();
    const float size = rectTransform().rect().size()[axis];
    const float alignment = alignmentOnAxis(childAlignment(), axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    // Reversing works on a copy, so the collected order stays as it is.
    std::vector<RectTransform*> children = rectChildren();
    if (reverse_) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        const float innerSize = size - (axis == 0 ? padding().horizontal() : padding().vertical());
        for (RectTransform* child : children) {
            const ChildSizes s = childSizes(*child, axis);
            // A flexible child fills the inner size, any other stops at its preferred size. With
            // 80 inside and a preferred size of 50, the slot is 80 or 50. A larger minimum wins
            // over both and overflows.
            const float required = Mathf::Clamp(innerSize, s.min, s.flexible > 0.0f ? size : s.preferred);
            const float start = startOffset(axis, required);
            if (controlSize_[axis]) {
                setChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and moves within the slot: slot 80, child 50 and
                // alignment 0.5 give an offset of 15.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                setChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding().left : padding().top;
    float flexibleMultiplier = 0.0f;
    const float surplus = size - totalPreferredSize(axis);
    if (surplus > 0.0f) {
        // With no flexible child the surplus goes into aligning the whole block. Otherwise it is
        // shared out: a surplus of 60 over a flexible total of 3 adds 20 per unit.
        if (totalFlexibleSize(axis) == 0.0f)
            pos = startOffset(axis, totalPreferredSize(axis) - (axis == 0 ? padding().horizontal() : padding().vertical()));
        else if (totalFlexibleSize(axis) > 0.0f)
            flexibleMultiplier = surplus / totalFlexibleSize(axis);
    }
    float minMaxLerp = 0.0f;
    // The test avoids dividing by zero. Totals of 100 minimum and 200 preferred in a size of 150
    // give 0.5, so each child lands halfway between its own two sizes.
    if (totalMinSize(axis) != totalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - totalMinSize(axis)) / (totalPreferredSize(axis) - totalMinSize(axis)));
    for (RectTransform* child : children) {
        const ChildSizes s = childSizes(*child, axis);
        const float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        if (controlSize_[axis]) {
            setChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            setChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        pos += childSize + spacing_;
    }
}

}  // namespace morvane
