/*
 * Answers how large a node wants to be along one axis by asking its layout elements. Each size
 * query picks the width or height getter for the axis and hands it to layoutProperty, which goes
 * through the list from enabledElements.
 */
#include "platform/canvas/LayoutUtility.h"

#include "platform/canvas/ILayoutElement.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace morvane {

// The pointers belong to the node's components, so the list must be used before any of them is
// removed. A component that is no layout element fails the cast and is left out.
std::vector<ILayoutElement*> LayoutUtility::enabledElements(const RectTransform& rect) {
    std::vector<ILayoutElement*> out;
    for (const auto& component : rect.node().components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (element && component->isActiveAndEnabled()) out.push_back(element);
    }
    return out;
}

float LayoutUtility::minSize(const RectTransform& rect, Axis axis) {
    if (axis == Axis::Horizontal) return layoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f);
    return layoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

// Min and preferred may come from different elements, so the larger is taken: min 80 and preferred
// 50 give 80.
float LayoutUtility::preferredSize(const RectTransform& rect, Axis axis) {
    if (axis == Axis::Horizontal)
        return std::max(minSize(rect, axis),
                        layoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f));
    return std::max(minSize(rect, axis),
                    layoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f));
}

float LayoutUtility::flexibleSize(const RectTransform& rect, Axis axis) {
    if (axis == Axis::Horizontal) return layoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f);
    return layoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace morvane
