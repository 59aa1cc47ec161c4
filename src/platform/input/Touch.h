#pragma once
// One entry of the per-frame touch list.

#include "platform/base/Vector2.h"

namespace morvane {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

enum class TouchType { Finger, Stylus };

struct Touch {
    int fingerId = 0;         // small id, reused once the touch is gone
    Vector2 position;         // drawable pixels from the bottom-left corner
    Vector2 deltaPosition;    // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Finger;
    float pressure = 1;       // 0..1
};

}  // namespace morvane
