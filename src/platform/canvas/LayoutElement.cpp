/*
 * Stores a node's layout overrides and queues a layout rebuild when they are set.
 */
#include "platform/canvas/LayoutElement.h"

#include "platform/canvas/LayoutRebuilder.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/Node.h"

namespace morvane {

void LayoutElement::setIgnoreLayout(bool on) {
    if (ignoreLayout_ == on) return;
    ignoreLayout_ = on;
    setDirty();
}

void LayoutElement::setLayoutPriority(int priority) {
    priority_ = priority;
    setDirty();
}

// Setting the value already held returns early, so repeating a size every frame queues no rebuild.
void LayoutElement::set(float& field, float value) {
    if (field == value) return;
    field = value;
    setDirty();
}

void LayoutElement::setDirty() {
    if (auto* rt = node().getComponent<RectTransform>()) LayoutRebuilder::markLayoutForRebuild(*rt);
}

}  // namespace morvane
