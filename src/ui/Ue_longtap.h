#pragma once
// Tells a short tap from a long press on the same control: a press held past durationThreshold
// seconds fires onLongPress once (and then no click); a shorter one fires onClick. Sliding off
// the control before the threshold fires nothing.

#include "platform/canvas/EventInterfaces.h"
#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

class Ue_longtap final : public Cloneable<Ue_longtap>,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerExitHandler,
                         public IPointerClickHandler {
public:
    float durationThreshold = 1.0f;
    UiEvent<> onClick;
    UiEvent<> onLongPress;
    bool isPointerDown = false;
    bool longPressTriggered = false;
    float timePressStarted = 0.0f;

    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    void onPointerExit(PointerEventData& data) override;
    void onPointerClick(PointerEventData& data) override;

protected:
    void update() override;
};

}  // namespace morvane
