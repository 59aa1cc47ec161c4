/*
 * Runs a circle through growth, waiting and fade. The press handler sets parent, start sizes the
 * circle from it, and update then advances time through the two phases. A release only sets a
 * flag, so one that comes during growth takes effect once the circle is full size.
 */
#include "ui/Ue_ripple_circle.h"

#include "platform/base/Clock.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace morvane {

void Ue_ripple_circle::remapReferences(const CloneMap& map) {
    map.remap(rectTransform);
    map.remap(image);
    map.remap(parent);
}

// In a 200 x 200 button a press 100 from the centre gives 100 / 200 x 2 + 1.5 = 2.5, a diameter of
// 500; the radius of 250 reaches the far corner, about 224 away.
float Ue_ripple_circle::coverFactor(Vector2 local, float a) { return a > 0.0f ? local.magnitude() / a * 2.0f + 1.5f : 1.5f; }

void Ue_ripple_circle::start() {
    if (!rectTransform) rectTransform = Handle<RectTransform>(node().getComponent<RectTransform>());
    if (!image) image = Handle<Graphic>(node().getComponent<Graphic>());
    if (Graphic* g = image.get()) alpha = g->color().a;
    RectTransform* rect = rectTransform.get();
    if (!rect) return;
    float a = 0.0f;
    // Without a parent the side stays 0 and the circle has no size.
    if (const RectTransform* button = parent.get()) a = std::max(button->rect().width, button->rect().height);
    const float k = coverFactor(rect->anchoredPosition(), a);
    rect->setSizeDelta({k * a, k * a});
    rect->setScale({0.0f, 0.0f});
}

void Ue_ripple_circle::update() {
    const float dt = Clock::main().deltaTime();
    if (fase == 0) {
        // The curve is a speed: a constant 1 takes duration seconds, a constant 2 half of that.
        // The cap keeps the scale from passing 1.
        time = std::min(time + curve.Evaluate(time / duration) * dt, duration);
        if (RectTransform* rect = rectTransform.get()) rect->setScale({time / duration, time / duration});
        if (time >= duration) {
            time = 0.0f;
            fase = 1;
        }
    }
    // Not an else: a circle already released starts fading in the same update that ends its
    // growth.
    if (fase == 1 && released) {
        time = std::min(time + curve.Evaluate(time / duration2) * dt, duration2);
        if (Graphic* g = image.get()) {
            Color c = g->color();
            c.a = (1.0f - time / duration2) * alpha;
            g->setColor(c);
        }
        if (time >= duration2) node().destroy();
    }
}

void Ue_ripple_circle::onDisable() { hidden_ = true; }

void Ue_ripple_circle::onEnable() {
    // A circle whose button was hidden never shows again. It goes when it would reappear, not in
    // onDisable, which also runs while its tree is being destroyed.
    if (hidden_) node().destroy();
}

}  // namespace morvane
