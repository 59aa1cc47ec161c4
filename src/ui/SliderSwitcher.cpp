/*
 * Lays out the bar again each frame from the slider's current value, scaled by a width per unit
 * that is kept in unitWidth once it is non-zero. A later change of range or track width therefore
 * does not alter the scale.
 */
#include "ui/SliderSwitcher.h"

#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Slider.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

namespace morvane {

void SliderSwitcher::remapReferences(const CloneMap& map) {
    map.remap(slider);
    map.remap(fill);
}

void SliderSwitcher::update() {
    const morvane::Slider* control = slider.get();
    RectTransform* bar = fill.get();
    if (!control || !bar) return;
    if (unitWidth == 0.0f) {
        // A track 200 wide over the range -1 to 1 gives 100 per unit, so a value of -0.5 yields a
        // bar 50 wide, turned round.
        const float range = control->maxValue() - control->minValue();
        const auto* track = control->node().getComponent<RectTransform>();
        if (!track || range <= 0.0f) return;  // an empty range has no unit
        unitWidth = track->rect().width / range;
    }
    // Clears the half turn left by an earlier negative value, as the positive branch sets only the
    // width.
    bar->setRotation(0.0f);
    const RectTransform* zero = bar->parentRect();
    Vector2 pivot = bar->pivot();
    pivot.x = zero ? zero->transform().localPosition().x : pivot.x;
    bar->setPivot(pivot);
    const float v = control->value();
    if (v > 0.0f) {
        bar->setSizeWithCurrentAnchors(Axis::Horizontal, unitWidth * v);
    } else {
        bar->setRotation(180.0f);
        bar->setSizeWithCurrentAnchors(Axis::Horizontal, -(unitWidth * v));
    }
    bar->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
}

}  // namespace morvane
