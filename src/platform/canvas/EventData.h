#pragma once
// What event handlers receive. BaseEventData carries the event system and a used flag; pointer
// events carry the pointer's state; keyboard data goes to the selected element each frame.

#include "platform/base/Vector2.h"
#include "platform/canvas/RaycastResult.h"
#include "platform/canvas/UiInputFrame.h"
#include "platform/scene/Handle.h"

#include <span>
#include <string_view>
#include <vector>

namespace morvane {

class EventSystem;

struct BaseEventData {
    explicit BaseEventData(EventSystem* system) : eventSystem(system) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem = nullptr;
    /// A handler sets it when it consumed the event (a scroll view eating the wheel, say).
    bool used = false;
};

struct PointerEventData : BaseEventData {
    using BaseEventData::BaseEventData;

    int pointerId = 0;
    Vector2 position;       // pixels from the bottom-left
    Vector2 delta;          // since the last frame
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;
    double clickTime = 0.0;  // real seconds of the last click
    int clickCount = 0;
    bool pressed = false;    // the pointer is down
    bool eligibleForClick = false;
    bool dragging = false;
    /// Handlers of the potential-drag event may switch the drag threshold off (sliders do).
    bool useDragThreshold = true;

    NodeHandle pointerEnter;      // the element the pointer is over
    NodeHandle pointerPress;      // the element that took the press (gets up and click)
    NodeHandle rawPointerPress;   // the element under the press, handler or not
    NodeHandle pointerDrag;       // the element that takes drags
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// Every element entered and not yet exited, innermost first.
    std::vector<NodeHandle> hovered;

    bool isPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

struct KeyboardEventData : BaseEventData {
    using BaseEventData::BaseEventData;

    std::span<const KeyPress> keys;
    std::string_view text;
};

}  // namespace morvane
