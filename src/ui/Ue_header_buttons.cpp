/*
 * A click flips the pinned flag; the pin colour and the auto-hide component's enabled state are
 * then derived from it.
 */
#include "ui/Ue_header_buttons.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/GlobalColors.h"
#include "ui/UiListen.h"

namespace morvane {

void Ue_header_buttons::remapReferences(const CloneMap& map) {
    map.remap(menu_events);
    map.remap(image_pin);
}

void Ue_header_buttons::start() {
    theme_ = GlobalColors::subscribeTheme([this] { updatePin(); });
    if (auto* button = node().getComponent<Button>()) click_ = listen(*button, button->onClick(), [this] { pin_menu(); });
}

void Ue_header_buttons::onEnable() { updatePin(); }

void Ue_header_buttons::pin_menu() {
    pinned = !pinned;
    updatePin();
    // Takes the inverse of the flag just flipped, so the flip has to come first: false becomes
    // true, and the component is switched off.
    if (Component* autoHide = menu_events.get()) autoHide->setEnabled(!pinned);
}

void Ue_header_buttons::updatePin() {
    if (Graphic* pin = image_pin.get()) pin->setColor(pinned ? GlobalColors::current().Secondary_light : Color::white);
}

}  // namespace morvane
