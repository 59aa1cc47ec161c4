/*
 * Moves a rectangle's horizontal anchored position between minus and plus half its width. Slides
 * run through one task handle, which is stopped before a new slide starts, so two never write the
 * position at once.
 */
#include "ui/MenuAnimate.h"

#include "platform/canvas/RectTransform.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

namespace morvane {

void MenuAnimate::remapReferences(const CloneMap& map) { map.remap(rt); }

RectTransform* MenuAnimate::rect() const { return rt ? rt.get() : node().getComponent<RectTransform>(); }

void MenuAnimate::setX(float x) {
    if (RectTransform* r = rect()) r->setAnchoredPosition({x, r->anchoredPosition().y});
}

// With a width of 200, sliding in visits -100, -60, -20, 20, 60 and 100.
Task MenuAnimate::slide(float from, float to) {
    for (int i = 0; i <= 5; ++i) {
        setX(from + (to - from) * (float(i) / 5.0f));
        co_await waitRealSeconds(0.005);
    }
}

Task MenuAnimate::slideIn() {
    const float w = rect() ? rect()->rect().width : 0.0f;
    co_await slide(-w / 2, w / 2);
    co_await nextFrame();
}

Task MenuAnimate::outIn() {
    const float w = rect() ? rect()->rect().width : 0.0f;
    co_await slide(w / 2, -w / 2);
    co_await slide(-w / 2, w / 2);
    co_await nextFrame();
}

void MenuAnimate::onEnable() {
    task_.stop();
    task_ = startTask(slideIn());
}

void MenuAnimate::onDisable() {
    task_.stop();
    // Parks at slideIn's first position, so the next show starts without a jump.
    if (RectTransform* r = rect()) setX(-r->rect().width / 2);
}

void MenuAnimate::animateOutIn() {
    task_.stop();
    task_ = startTask(outIn());
}

}  // namespace morvane
