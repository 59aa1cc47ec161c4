/*
 * Keeps value, the slider control and the text field in step, whichever side changes. start()
 * pushes the configured state out to both and then listens; controlMoved and textEntered carry
 * changes back and announce them through Onchange. Either handle may be empty, and the other half
 * still works.
 */
#include "ui/MySlider.h"

#include "platform/base/Mathf.h"
#include "platform/base/NumberFormat.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/Slider.h"
#include "platform/scene/CloneMap.h"
#include "ui/UiListen.h"

namespace morvane {

void MySlider::remapReferences(const CloneMap& map) {
    map.remap(Slider);
    map.remap(InputField);
}

void MySlider::start() {
    if (morvane::Slider* control = Slider.get()) {
        control->setMinValue(min);
        control->setMaxValue(max);
        control->setValueWithoutNotify(value);
        // Listening starts after the range and value are set, so those set-up calls cannot reach
        // controlMoved and fire Onchange.
        control_ = listen(*control, control->onValueChanged(), [this](float v) { controlMoved(v); });
    }
    if (morvane::InputField* field = InputField.get()) {
        field->setTextWithoutNotify(NumberFormat::toString(value));
        field_ = listen(*field, field->onEndEdit(), [this](std::string text) { textEntered(text); });
    }
}

void MySlider::controlMoved(float v) {
    value = v;
    if (morvane::InputField* field = InputField.get()) field->setTextWithoutNotify(NumberFormat::toString(value));
    Onchange.invoke(value);
}

void MySlider::textEntered(const std::string& text) {
    const std::optional<float> typed = NumberFormat::parseFloat(text);
    if (!typed) return;
    // With the range 0..1, a typed 3 becomes 1 and the field is rewritten to show the clamped
    // number.
    value = Mathf::Clamp(*typed, min, max);
    if (morvane::InputField* field = InputField.get()) field->setTextWithoutNotify(NumberFormat::toString(value));
    if (morvane::Slider* control = Slider.get()) control->setValue(value);
    Onchange.invoke(value);
}

void MySlider::setOn(bool state) {
    if (morvane::Slider* control = Slider.get()) control->setInteractable(state);
    if (morvane::InputField* field = InputField.get()) field->setInteractable(state);
}

}  // namespace morvane
