#pragma once
// The kit's check box: a tick shown while ticked. Persisted (1 ticked, 0 clear); every change,
// and the start, fire Onchange with the state.

#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"
#include "ui/UIComponent.h"

namespace morvane {

class Graphic;
class Node;

class CheckBox final : public Cloneable<CheckBox>, public UIComponent {
public:
    CheckBox();

    UiEvent<bool> Onchange;
    bool isOn = false;
    Handle<Graphic> image_state;
    /// The tick, active exactly while ticked.
    Handle<Node> checked_fill;

    /// Sets the state, stores it, fires Onchange, recolours and shows or hides the tick.
    void set(bool state);
    /// Flips the state, as set(!isOn); also what a click on its button does.
    void toggle();
    void updateImageState();

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    void showTick();

    Subscription click_;
    Subscription theme_;
};

}  // namespace morvane
