#include "ui/Ue_Slider_fill_centered.h"

#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Slider.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/MySlider_.h"
#include "core/Inputs.h"
#include "ui/UiListen.h"

#include <algorithm>

namespace morvane {

void Ue_Slider_fill_centered::remapReferences(const CloneMap& map) {
    map.remap(mySlider);
    map.remap(slider);
    map.remap(slider_rect);
    map.remap(fill_rect_left);
    map.remap(fill_rect_right);
}

void Ue_Slider_fill_centered::start() {
    // A fill without a persisted slider only draws; one with it waits for the slider's set-up.
    if (!mySlider)
        if (morvane::Slider* control = slider.get()) listenTo(*control);
}

void Ue_Slider_fill_centered::setUp(MySlider_& owner) {
    if (listener_.active()) return;
    mySlider = Handle<MySlider_>(&owner);
    reset_after_release = owner.reset_after_release;
    if (!slider) slider = owner.Slider;
    if (morvane::Slider* control = slider.get()) listenTo(*control);
}

void Ue_Slider_fill_centered::listenTo(morvane::Slider& control) {
    listener_ = listen(control, control.onValueChanged(), [this](float) { update_fill(); });
    update_fill();
}

void Ue_Slider_fill_centered::update_fill() {
    const morvane::Slider* control = slider.get();
    if (!control) return;
    const float v = control->value();
    const RectTransform* track = slider_rect ? slider_rect.get() : control->node().getComponent<RectTransform>();
    const float half = track ? track->rect().width / 2.0f : 0.0f;
    const float mid = (control->minValue() + control->maxValue()) / 2.0f;
    // Scaled by the half range, so the fill reaches the track's end on any range; an empty range
    // draws no fill. The side away from the value would be negative: it shows nothing.
    const float halfRange = control->maxValue() - mid;
    const float unit = halfRange > 0.0f ? half / halfRange : 0.0f;
    auto setWidth = [](RectTransform* fill, float width) {
        if (fill) fill->setSizeWithCurrentAnchors(Axis::Horizontal, std::max(width, 0.0f));
    };
    setWidth(fill_rect_left.get(), unit * (mid - v));
    setWidth(fill_rect_right.get(), unit * (v - mid));
    if (MySlider_* owner = mySlider.get()) {
        if (reset_after_release) owner->updateUi(v);
        else owner->on_release(v);
    }
}

void Ue_Slider_fill_centered::release() {
    morvane::Slider* control = slider.get();
    if (!control) return;
    if (MySlider_* owner = mySlider.get()) owner->on_release(control->value());
    control->setValue(0.0f);
}

void Ue_Slider_fill_centered::lateUpdate() {
    const morvane::Slider* control = slider.get();
    if (Inputs::up && control && reset_after_release && control->value() != 0.0f) release();
}

}  // namespace morvane
