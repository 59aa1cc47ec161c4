#pragma once
// The older, lighter slider: a slider control paired with a numeric text field. Moving the
// control shows the value in the field; a number typed into the field is clamped into the range
// and moves the control. It persists nothing.

#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

#include <string>

namespace morvane {

class InputField;
class Slider;

class MySlider final : public Cloneable<MySlider> {
public:
    float min = 0.0f;
    float max = 1.0f;
    float value = 0.0f;
    Handle<morvane::Slider> Slider;
    Handle<morvane::InputField> InputField;
    UiEvent<float> Onchange;

    /// Makes the control and the field interactive or not.
    void setOn(bool state);
    /// The field was edited and left with `text`: a number is clamped, shown and applied (the
    /// control then announces it), and Onchange fires once more; other text changes nothing.
    void textEntered(const std::string& text);

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    void controlMoved(float v);

    Subscription control_;
    Subscription field_;
};

}  // namespace morvane
