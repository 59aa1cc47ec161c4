#pragma once
// The kit's settings slider: a title, the slider control and a value read-out with an optional
// unit. The value is persisted. A plain slider stores and announces every movement (Onchange);
// a centred one starts at 0, draws its fill from the middle and, with reset_after_release,
// applies its value once at the release and springs back to 0 (through its fill companion).

#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"
#include "ui/UIComponent.h"

#include <string>

namespace morvane {

class Slider;
class UiText;
class Ue_Slider_fill_centered;

class MySlider_ final : public Cloneable<MySlider_>, public UIComponent {
public:
    MySlider_();

    std::string title;
    float min = 0.0f;
    float max = 1.0f;
    bool is_centered = false;
    bool reset_after_release = false;
    /// The current value; the panel description's value is the default.
    float value = 0.0f;
    Handle<morvane::Slider> Slider;
    Handle<UiText> texttitle;
    Handle<UiText> textvalue;
    Handle<Ue_Slider_fill_centered> Ue_Slider_Fill_Centered;
    UiEvent<float> Onchange;
    UiEvent<float> Onrelase;
    UiEvent<float> OnrelaseValueChanged;
    /// Format pattern of the read-out (see NumberPattern).
    std::string formating;
    std::string symbol;
    std::string symbol_translated;
    bool addSpacing = false;
    bool wholeNumbers = false;
    bool dont_invoke_at_start = false;

    /// Moves the control to `value`; its change handling runs as for a user change.
    void setValue(float v);
    /// Moves the control silently and shows `v`; the value, the store and the events stay.
    void setValue_noInvoke(float v);
    /// Read-out = `v` formatted, a blank when addSpacing, the translated symbol.
    void updateUi(float v);
    /// value = `value_` (or the control's value when !useVlue); read-out, store, Onchange.
    void value_changed(bool useVlue, float value_);
    /// value_changed(true, v), then Onrelase(v).
    void on_release(float v);
    /// Makes the control interactive or not.
    void setOn(bool state);

    /// The read-out text for `v`.
    std::string formatValue(float v) const;

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    void controlChanged(float v);
    void translateTexts();
    /// A value read from the store as the slider may take it: rounded down for whole
    /// numbers, kept inside min..max, and the default in place of NaN.
    float storedInRange(float stored) const;

    Subscription controlListener_;
    Subscription language_;
};

}  // namespace morvane
