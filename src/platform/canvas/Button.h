#pragma once
// A push button: a click on it (press and release over it, no drag taken by another element)
// fires onClick while it is interactable.

#include "platform/canvas/Selectable.h"
#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

class Button final : public Cloneable<Button, Selectable>, public IPointerClickHandler {
public:
    UiEvent<>& onClick() { return onClick_; }

    void onPointerClick(PointerEventData& data) override;
    /// Clicks from code, as a tap would (nothing while not interactable).
    void press();

private:
    UiEvent<> onClick_;
};

}  // namespace morvane
