/*
 * On each enable, moves the list's rectangle, or the node's own when none is set, back to y 0 and
 * keeps x.
 */
#include "ui/resetScroll.h"

#include "platform/canvas/RectTransform.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

namespace morvane {

void resetScroll::remapReferences(const CloneMap& map) { map.remap(rect); }

void resetScroll::onEnable() {
    RectTransform* r = rect ? rect.get() : node().getComponent<RectTransform>();
    if (r) r->setAnchoredPosition({r->anchoredPosition().x, 0.0f});
}

}  // namespace morvane
