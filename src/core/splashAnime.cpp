/*
 * Stretches the cover in start, then runs one task that waits, lowers the group's alpha and
 * deactivates the node.
 */
#include "core/splashAnime.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

namespace morvane {

void splashAnime::start() {
    // Over the whole screen: stretched across the full-screen canvas.
    if (RectTransform* r = rect.get()) {
        // Corner anchors with no size delta and no offset make the rectangle match its parent's.
        r->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        r->setSizeDelta({0.0f, 0.0f});
        r->setAnchoredPosition({0.0f, 0.0f});
    }
    startTask(fade());
}

Task splashAnime::fade() {
    co_await waitRealSeconds(0.3);
    // Nine passes make eight steps: x = 0 sets alpha 1, x = 4 sets 0.5 and x = 8 sets 0.
    for (int x = 0; x <= 8; ++x) {
        if (CanvasGroup* group = cg.get()) group->setAlpha(1.0f - float(x) / 8.0f);
        co_await waitRealSeconds(0.02);
    }
    node().setActive(false);
}

void splashAnime::remapReferences(const CloneMap& map) {
    map.remap(cg);
    map.remap(rect);
}

}  // namespace morvane
