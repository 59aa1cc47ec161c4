#pragma once
// Press and hold a button for 0.3 s to see what it does: its text comes up as a toast, once a
// press. A shorter tap, or a finger that slides off the button, shows nothing.

#include "platform/canvas/EventInterfaces.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Task.h"

#include <string>

namespace morvane {

class tooltip_btn final : public Cloneable<tooltip_btn>,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerExitHandler {
public:
    static constexpr float kHoldSeconds = 0.3f;

    /// The toast's text: a text or an "@key".
    std::string text;
    TaskHandle coShowDelay;
    bool on = true;

    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    void onPointerExit(PointerEventData& data) override;

private:
    Task showDelay();
    void release();
};

}  // namespace morvane
