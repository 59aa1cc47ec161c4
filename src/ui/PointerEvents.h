#pragma once
// A pointer-up event for panels to bind. downEvent and dragEvent exist for bindings but never
// fire.

#include "platform/canvas/EventInterfaces.h"
#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

class PointerEvents final : public Cloneable<PointerEvents>, public IPointerUpHandler {
public:
    UiEvent<> downEvent;
    UiEvent<> upEvent;
    UiEvent<> dragEvent;

    void onPointerUp(PointerEventData&) override { upEvent.invoke(); }
};

}  // namespace morvane
