/*
 * Forwards clicks on this node's button to a toggle held by handle; without a button or a target
 * nothing happens.
 */
#include "ui/Ue_toggle.h"

#include "platform/canvas/Button.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/UiListen.h"
#include "ui/myToggle.h"

namespace morvane {

bool Ue_toggle::isOn() const { return myToggle_ && myToggle_->isOn; }

void Ue_toggle::clicked() {
    // Asks for the slide and the change event; set ignores the call while a slide is running.
    if (myToggle* target = myToggle_.get()) target->set(!target->isOn, false, true);
}

void Ue_toggle::remapReferences(const CloneMap& map) { map.remap(myToggle_); }

void Ue_toggle::start() {
    if (auto* button = node().getComponent<Button>()) click_ = listen(*button, button->onClick(), [this] { clicked(); });
}

}  // namespace morvane
