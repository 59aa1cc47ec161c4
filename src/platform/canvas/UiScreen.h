#pragma once
// The screen the UI is laid out on: its size in pixels and its safe area (the part not covered
// by notches and system bars). The app sets both each frame from its window; tests set them.

#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"

namespace morvane {

class UiScreen {
public:
    /// Sets the size; the safe area becomes the whole screen.
    static void setSize(float width, float height);
    /// Sets the safe area in pixels from the bottom-left; clipped to the screen.
    static void setSafeArea(const Rect& area);

    static float width() { return size_.x; }
    static float height() { return size_.y; }
    static Vector2 size() { return size_; }
    static const Rect& safeArea() { return safeArea_; }

private:
    static inline Vector2 size_{1280.0f, 800.0f};
    static inline Rect safeArea_{0.0f, 0.0f, 1280.0f, 800.0f};
};

}  // namespace morvane
