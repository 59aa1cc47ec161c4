/*
 * Joins a slider control to a persisted value, a formatted read-out and change events. start()
 * loads the stored value, brings it into range, fills in the control and texts, and only then
 * listens to the control. A plain slider's movements run through controlChanged into
 * value_changed, which updates, saves and announces; a centred one's movements are only passed on,
 * and on_release commits the value.
 */
#include "ui/MySlider_.h"

#include "platform/base/Log.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/LanguageListener.h"
#include "ui/NumberPattern.h"
#include "ui/Ue_Slider_fill_centered.h"
#include "ui/UiListen.h"

#include <algorithm>
#include <cmath>

namespace morvane {

MySlider_::MySlider_() {
    type = Type::slider;
    typeValue = TypeValue::_float;
}

void MySlider_::remapReferences(const CloneMap& map) {
    map.remap(Slider);
    map.remap(texttitle);
    map.remap(textvalue);
    map.remap(Ue_Slider_Fill_Centered);
}

void MySlider_::start() {
    defaultValue = wholeNumbers ? std::floor(value) : value;
    loadValue(0);
    value = storedInRange(asFloat(currentValue));
    if (is_centered) {
        // A centred slider begins at 0 whatever was stored, and the 0 is saved over the old value.
        value = 0.0f;
        if (morvane::Slider* control = Slider.get()) control->setValueWithoutNotify(0.0f);
        currentValue = 0.0f;
        saveValue();
    }
    language_ = onLanguageChange([this] {
        translateTexts();
        updateUi(value);
    });
    // The unit must be translated before updateUi, because formatValue appends symbol_translated.
    translateTexts();
    if (morvane::Slider* control = Slider.get()) {
        control->setWholeNumbers(wholeNumbers);
        control->setMinValue(min);
        control->setMaxValue(max);
        control->setValueWithoutNotify(value);
    }
    updateUi(value);
    if (morvane::Slider* control = Slider.get())
        controlListener_ = listen(*control, control->onValueChanged(), [this](float v) { controlChanged(v); });
    if (is_centered)
        if (Ue_Slider_fill_centered* fill = Ue_Slider_Fill_Centered.get()) fill->setUp(*this);
    if (!dont_invoke_at_start) Onchange.invoke(value);
}

float MySlider_::storedInRange(float stored) const {
    // A hand-edited or damaged store must not put NaN or a value off the track into the read-out
    // and the settings that listen.
    float v = stored;
    if (std::isnan(v)) {
        Log::warning("slider \"" + Id + "\": the stored value is no number, the default is used");
        v = asFloat(defaultValue);
    }
    if (wholeNumbers) v = std::floor(v);
    // std::clamp needs low <= high, so a reversed range is put in order first. With min 10, max 0
    // and whole numbers, a stored 12.7 becomes 12 and then 10.
    const float low = std::min(min, max), high = std::max(min, max);
    // The default can be NaN too; the lower bound then stands in.
    return std::isnan(v) ? low : std::clamp(v, low, high);
}

void MySlider_::translateTexts() {
    if (UiText* text = texttitle.get()) text->setText(Translator::getValueIfRefrence(title));
    symbol_translated = Translator::getValueIfRefrence(symbol);
}

void MySlider_::controlChanged(float v) {
    // Moving a centred slider leaves value, store and read-out alone. The fill is handed the flag
    // on each movement, so a change to it after start() still gets through.
    if (is_centered) {
        OnrelaseValueChanged.invoke(v);
        if (Ue_Slider_fill_centered* fill = Ue_Slider_Fill_Centered.get()) fill->reset_after_release = reset_after_release;
        return;
    }
    value_changed(false, v);
}

void MySlider_::setValue(float v) {
    if (morvane::Slider* control = Slider.get()) control->setValue(v);
}

void MySlider_::setValue_noInvoke(float v) {
    if (morvane::Slider* control = Slider.get()) control->setValueWithoutNotify(v);
    updateUi(v);
}

std::string MySlider_::formatValue(float v) const {
    std::string text = NumberPattern::format(v, formating);
    if (addSpacing) text += ' ';
    text += symbol_translated;
    return text;
}

void MySlider_::updateUi(float v) {
    if (UiText* text = textvalue.get()) text->setText(formatValue(v));
}

void MySlider_::value_changed(bool useVlue, float value_) {
    const morvane::Slider* control = Slider.get();
    // Without useVlue the control's own value wins; value_ then counts only when there is no
    // control.
    value = useVlue || !control ? value_ : control->value();
    updateUi(value);
    // Saving comes before Onchange, so listeners run with value and currentValue already updated.
    currentValue = value;
    saveValue();
    Onchange.invoke(value);
}

void MySlider_::on_release(float v) {
    value_changed(true, v);
    Onrelase.invoke(v);
}

void MySlider_::setOn(bool state) {
    if (morvane::Slider* control = Slider.get()) control->setInteractable(state);
}

}  // namespace morvane
