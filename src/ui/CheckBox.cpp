/*
 * Keeps three things in step with isOn: the stored integer, the tick node and the image colour.
 * start() loads the saved state and then shows and reports it; later changes come through set() or
 * toggle(), while a theme change only recolours.
 */
#include "ui/CheckBox.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/GlobalColors.h"
#include "ui/UiListen.h"

namespace morvane {

CheckBox::CheckBox() {
    type = Type::toggle;
    typeValue = TypeValue::_int;
}

void CheckBox::remapReferences(const CloneMap& map) {
    map.remap(image_state);
    map.remap(checked_fill);
}

void CheckBox::start() {
    // The state set up in the panel becomes the default before the load; the loaded integer then
    // replaces it, and non-zero means ticked.
    defaultValue = isOn ? 1 : 0;
    loadValue(0);
    isOn = asInt(currentValue) != 0;
    if (auto* button = node().getComponent<Button>()) click_ = listen(*button, button->onClick(), [this] { toggle(); });
    theme_ = GlobalColors::subscribeTheme([this] { updateImageState(); });
    showTick();
    Onchange.invoke(isOn);
    updateImageState();
}

void CheckBox::set(bool state) {
    // The old state is not compared, so setting the same state again still saves and fires
    // Onchange.
    isOn = state;
    currentValue = isOn ? 1 : 0;
    saveValue();
    Onchange.invoke(isOn);
    updateImageState();
    showTick();
}

// A tap recolours first, so listeners of the change already see the new look.
void CheckBox::toggle() {
    isOn = !isOn;
    updateImageState();
    currentValue = isOn ? 1 : 0;
    saveValue();
    Onchange.invoke(isOn);
    showTick();
}

void CheckBox::updateImageState() {
    if (Graphic* image = image_state.get()) {
        const ThemeColors& colors = GlobalColors::current();
        image->setColor(isOn ? colors.Secondary_light : colors.PrimaryTextColor);
    }
}

void CheckBox::showTick() {
    if (Node* tick = checked_fill.get()) tick->setActive(isOn);
}

}  // namespace morvane
