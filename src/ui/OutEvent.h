#pragma once
// The lighter sibling of the popup rules: a press outside its area fires myEvent (it does not
// hide itself), without any modal checks; shown again less than 0.2 s after it hid, it hides
// again, and when it hides, enableWhenDisable is shown.

#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "platform/scene/UpdateOrder.h"

#include <vector>

namespace morvane {

class RectTransform;

class OutEvent final : public Cloneable<OutEvent> {
public:
    bool hideOnClickOutside = false;
    Handle<RectTransform> containerRect;
    std::vector<Handle<RectTransform>> containerRects;
    NodeHandle enableWhenDisable;
    float disableTime = -1e9f;
    UiEvent<> myEvent;

    int lateUpdateOrder() const override { return UpdateOrder::BeforeInputReset; }
    void remapReferences(const CloneMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
};

}  // namespace morvane
