#pragma once
// Tells a click from a hold on the same control and reports its index: a press held 0.2 s fires
// OnHold in that frame and every frame after until it ends, and then no click; a shorter press
// fires OnClick.

#include "platform/canvas/EventInterfaces.h"
#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Task.h"

namespace morvane {

class BtnEvents final : public Cloneable<BtnEvents>,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerExitHandler,
                        public IPointerClickHandler {
public:
    static constexpr float holdThreshold = 0.2f;

    UiEvent<int> OnClick;
    UiEvent<int> OnHold;
    bool cancel = false;
    int index = 0;
    /// Seconds the current (or last) press has lasted.
    float holdTime_ = 0.0f;

    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    void onPointerExit(PointerEventData& data) override;
    void onPointerClick(PointerEventData& data) override;

private:
    Task hold();
    TaskHandle task_;
};

}  // namespace morvane
