#pragma once
// The pin button in a floating menu's header: pinned, the menu's auto-hide component is off and
// the pin shows the selected look; unpinned, the pin is white and the menu hides itself again.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

namespace morvane {

class Graphic;

class Ue_header_buttons final : public Cloneable<Ue_header_buttons> {
public:
    /// The menu's auto-hide component.
    Handle<Component> menu_events;
    Handle<Graphic> image_pin;
    bool pinned = false;

    /// Flips the pin; also what a click on the push button of its node does.
    void pin_menu();
    void updatePin();

    void remapReferences(const CloneMap& map) override;

protected:
    void onEnable() override;
    void start() override;

private:
    Subscription theme_;
    Subscription click_;
};

}  // namespace morvane
