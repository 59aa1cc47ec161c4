/*
 * Keeps one fit mode per axis and, when a layout call arrives for axis 0 or 1, writes the measured
 * size to the node's own RectTransform, while the setters only store the mode and mark that
 * rectangle for rebuild.
 */
#include "platform/canvas/ContentSizeFitter.h"

#include "platform/canvas/LayoutRebuilder.h"
#include "platform/canvas/LayoutUtility.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/Node.h"

namespace morvane {

void ContentSizeFitter::setHorizontalFit(FitMode mode) {
    fit_[0] = mode;
    setDirty();
}

void ContentSizeFitter::setVerticalFit(FitMode mode) {
    fit_[1] = mode;
    setDirty();
}

void ContentSizeFitter::fitAlongAxis(int axis) {
    auto* rt = node().getComponent<RectTransform>();
    // An Unconstrained axis keeps whatever size the rectangle already has.
    if (!rt || fit_[axis] == FitMode::Unconstrained) return;
    const Axis a = static_cast<Axis>(axis);
    const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::minSize(*rt, a) : LayoutUtility::preferredSize(*rt, a);
    rt->setSizeWithCurrentAnchors(a, size);
}

void ContentSizeFitter::setDirty() {
    if (auto* rt = node().getComponent<RectTransform>()) LayoutRebuilder::markLayoutForRebuild(*rt);
}

}  // namespace morvane
