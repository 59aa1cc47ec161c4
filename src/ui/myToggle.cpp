/*
 * Keeps a two-state switch, its saved value and its look together. Each change sets isOn, stores
 * it, announces it if asked and then updates the visuals, so listeners already see the new state.
 * The knob either jumps or slides in a task; while switching is true, clicks and animated set
 * calls are ignored.
 */
#include "ui/myToggle.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/GlobalColors.h"
#include "ui/Ue_components.h"
#include "ui/UiListen.h"

namespace morvane {

myToggle::myToggle() {
    type = Type::toggle;
    typeValue = TypeValue::_int;
}

void myToggle::remapReferences(const CloneMap& map) {
    map.remap(image_state);
    map.remap(handle);
    map.remap(thisRect);
}

void myToggle::start() {
    theme_ = GlobalColors::subscribeTheme([this] { updateVisual(true); });
    Ue_components::addToggle(*this);
    // The configured state becomes the default before loading, and isOn is then taken back from
    // the loaded value.
    defaultValue = isOn ? 1 : 0;
    loadValue(0);
    isOn = asInt(currentValue) != 0;
    if (auto* button = node().getComponent<Button>())
        click_ = listen(*button, button->onClick(), [this] { clicked(); });
    updateVisual(true);
    updateImageState();
    if (invoke_at_start) Onchange.invoke(isOn);
}

void myToggle::store() {
    currentValue = isOn ? 1 : 0;
    saveValue();
}

void myToggle::set(bool state, bool now, bool trigger_invoke) {
    if (!now && switching) return;
    if (now) {
        // A stopped slide never reaches its last line, so switching has to be cleared here or
        // clicks would stay blocked.
        u.stop();
        switching = false;
    }
    isOn = state;
    store();
    if (trigger_invoke) Onchange.invoke(isOn);
    updateVisual(now);
}

void myToggle::toggle() {
    u.stop();
    switching = false;
    isOn = !isOn;
    store();
    Onchange.invoke(isOn);
    updateVisual(true);
}

void myToggle::clicked() {
    if (switching) return;
    isOn = !isOn;
    store();
    Onchange.invoke(isOn);
    updateVisual(false);
}

void myToggle::updateImageState() {
    if (Graphic* image = image_state.get()) {
        const ThemeColors& colors = GlobalColors::current();
        image->setColor(isOn ? colors.Secondary_light : colors.PrimaryTextColor);
    }
}

float myToggle::knobTravel() const {
    const RectTransform* rect = thisRect ? thisRect.get() : node().getComponent<RectTransform>();
    // A switch 80 wide puts the knob at +20 when on and -20 when off.
    return rect ? rect->rect().width * 0.25f : 0.0f;
}

void myToggle::placeKnob(float x) {
    if (RectTransform* knob = handle.get()) {
        Vector2 position = knob->anchoredPosition();
        position.x = x;
        knob->setAnchoredPosition(position);
    }
}

void myToggle::applyColors() {
    const ThemeColors& colors = GlobalColors::current();
    if (auto* background = node().getComponent<Graphic>())
        background->setColor(isOn ? colors.Secondary : colors.SecondaryTextColor);
    if (RectTransform* knob = handle.get())
        if (auto* knobImage = knob->node().getComponent<Graphic>()) knobImage->setColor(colors.PrimaryTextColor);
}

void myToggle::updateVisual(bool now) {
    updateImageState();
    // A disabled or inactive toggle goes straight to its end state instead of starting a slide.
    if (now || !isActiveAndEnabled()) {
        u.stop();
        placeKnob(isOn ? knobTravel() : -knobTravel());
        applyColors();
        switching = false;
        return;
    }
    u.stop();
    u = startTask(slide());
}

Task myToggle::slide() {
    switching = true;
    const float size = knobTravel();
    // The direction is fixed for the whole slide, even if isOn changes between steps.
    const bool on = isOn;
    const float startX = on ? -size : size;
    const float direction = on ? 1.0f : -1.0f;
    placeKnob(startX);
    for (int k = 0; k < 6; ++k) {
        // With a travel of 20, switching on runs from -20 through 0 at k = 3 to about 13.3 at k =
        // 5; the placement after the loop lands it exactly on 20.
        placeKnob(startX + direction * static_cast<float>(k) / 6.0f * 2.0f * size);
        co_await waitRealSeconds(0.01);
    }
    placeKnob(on ? size : -size);
    // Background and knob colours change only when the slide ends, while the state image has
    // already changed in updateVisual.
    applyColors();
    switching = false;
}

}  // namespace morvane
