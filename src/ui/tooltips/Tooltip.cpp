/*
 * Keeps a help button in step with two global flags and opens the shared panel on a tap. onEnable
 * fills unset references, applies TooltipMessage::tooltipsEnabled to the icon and button, then
 * lets setOn apply Ue_components::tooltip_visible. With show_any_way set, both return early and
 * leave the node as it is.
 */
#include "ui/tooltips/Tooltip.h"

#include "core/Translator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UiImage.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/Ue_components.h"
#include "ui/tooltips/TooltipMessage.h"

namespace morvane {

void Tooltip::remapReferences(const CloneMap& map) {
    map.remap(icon);
    map.remap(button);
}

void Tooltip::onEnable() {
    if (show_any_way) return;
    if (!icon && node().childCount() > 0) icon = NodeHandle(&node().child(0));
    if (!button) button = Handle<Button>(node().getComponent<Button>());
    const bool allowed = TooltipMessage::tooltipsEnabled;
    if (Node* i = icon.get()) i->setActive(allowed);
    if (Button* b = button.get()) {
        b->setInteractable(allowed);
        if (auto* image = b->node().getComponent<UiImage>()) image->setRaycastTarget(allowed);
    }
    if (Ue_components::tooltip_visible) enable();
    else disable();
}

void Tooltip::setOn(bool on) {
    if (show_any_way) return;
    enabled_ = on;
    if (node().childCount() > 0) node().child(0).setActive(on);
    if (Button* b = button.get()) b->setInteractable(on);
}

void Tooltip::enable() { setOn(true); }
void Tooltip::disable() { setOn(false); }

// Tests both flags itself, so a tap opens nothing while either is off, whatever the button's
// interactable state. show_any_way does not bypass tooltipsEnabled.
void Tooltip::onPointerClick(PointerEventData&) {
    if (!TooltipMessage::tooltipsEnabled || !enabled_) return;
    TooltipMessage::show(Translator::getValueIfRefrence(text), node());
}

}  // namespace morvane
