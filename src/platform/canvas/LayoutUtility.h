/*
 * Turns competing size opinions on one node into a single number per axis. The named shortcuts fix
 * the axis and forward to the size queries, which call layoutProperty with the getter to read.
 * Nothing is cached, so each query scans the components again.
 */
#pragma once
// Reads the layout sizes a node asks for from its enabled ILayoutElement components.

#include "platform/canvas/ILayoutElement.h"
#include "platform/canvas/RectTransform.h"

#include <vector>

namespace morvane {



class LayoutUtility {
public:
    static float minSize(const RectTransform& rect, Axis axis);
    /// At least the min size.
    static float preferredSize(const RectTransform& rect, Axis axis);
    static float flexibleSize(const RectTransform& rect, Axis axis);

    static float minWidth(const RectTransform& rect) { return minSize(rect, Axis::Horizontal); }
    static float preferredWidth(const RectTransform& rect) { return preferredSize(rect, Axis::Horizontal); }
    static float flexibleWidth(const RectTransform& rect) { return flexibleSize(rect, Axis::Horizontal); }
    static float minHeight(const RectTransform& rect) { return minSize(rect, Axis::Vertical); }
    static float preferredHeight(const RectTransform& rect) { return preferredSize(rect, Axis::Vertical); }
    static float flexibleHeight(const RectTransform& rect) { return flexibleSize(rect, Axis::Vertical); }

    /// The winning value of `property` among the node's elements, or `fallback` when none has
    /// an opinion.
    template <class Property>
    static float layoutProperty(const RectTransform& rect, Property property, float fallback);

private:
    static std::vector<ILayoutElement*> enabledElements(const RectTransform& rect);
};

// The highest priority wins, and on a tie the larger value. With priority/value pairs 0/50, 1/30,
// 1/40 and 2/-1 in that order, the value goes 50, 30, 40 and stays 40.
template <class Property>
float LayoutUtility::layoutProperty(const RectTransform& rect, Property property, float fallback) {
    float value = fallback;
    bool found = false;
    int bestPriority = 0;
    for (ILayoutElement* element : enabledElements(rect)) {
        const int priority = element->layoutPriority();
        if (found && priority < bestPriority) continue;
        const float v = property(*element);
        // A negative value means no opinion. Skipping it before bestPriority is touched keeps a
        // high-priority element without an opinion from hiding the lower ones.
        if (v < 0.0f) continue;
        if (!found || priority > bestPriority) {
            value = v;
            bestPriority = priority;
            found = true;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace morvane
