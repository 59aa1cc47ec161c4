#pragma once
// A press grows its target to scale_value and the release lets it shrink back to 1, each from
// the scale reached so far.

#include "platform/canvas/EventInterfaces.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Task.h"

namespace morvane {

class Ui_scale_up_hold final : public Cloneable<Ui_scale_up_hold>, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// Its own node when unset.
    NodeHandle to_scale;
    float scale_up_speed = 0.1f;
    float scale_down_speed = 0.2f;
    float scale_value = 1.5f;
    TaskHandle core_scale;

    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;

    void remapReferences(const CloneMap& map) override;

private:
    void scaleTo(float scale, float time);
};

}  // namespace morvane
