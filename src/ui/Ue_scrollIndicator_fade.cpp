/*
 * Fades a scroll view's edge shadows in and out with the amount of content hidden beyond each
 * edge. start fills in references left unset, and the late pass recomputes both alphas from the
 * content's current offset, so no scroll event is needed.
 */
#include "ui/Ue_scrollIndicator_fade.h"

#include "platform/base/Mathf.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

namespace morvane {

void Ue_scrollIndicator_fade::remapReferences(const CloneMap& map) {
    map.remap(scrollRect);
    map.remap(scrollRect_rect);
    map.remap(content);
    map.remap(fade_top);
    map.remap(fade_bottom);
}

void Ue_scrollIndicator_fade::start() {
    if (!scrollRect && node().parent()) scrollRect = Handle<ScrollRect>(node().parent()->getComponent<ScrollRect>());
    // The rectangle and content are looked up through the scroll view, so it has to be resolved
    // first.
    if (ScrollRect* scroll = scrollRect.get()) {
        if (!scrollRect_rect) scrollRect_rect = Handle<RectTransform>(scroll->node().getComponent<RectTransform>());
        if (!content) content = Handle<RectTransform>(scroll->content());
    }
    updateUI();
}

void Ue_scrollIndicator_fade::updateUI() {
    const RectTransform* contentRect = content.get();
    const RectTransform* view = scrollRect_rect.get();
    if (!contentRect || !view) return;
    const float y = contentRect->anchoredPosition().y;
    auto setAlpha = [](Graphic* g, float a) {
        if (!g) return;
        Color c = g->color();
        c.a = a;
        g->setColor(c);
    };
    setAlpha(fade_top.get(), Mathf::Clamp01(y * devider));
    // Content 1000 high, scrolled by 400 in a view of 500, leaves 100 hidden below: alpha 0.5 at
    // 0.005. Content shorter than the view goes negative and clamps to 0.
    setAlpha(fade_bottom.get(), Mathf::Clamp01(devider * (contentRect->rect().height - (y + view->rect().height))));
}

}  // namespace morvane
