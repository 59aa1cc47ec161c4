#pragma once
// One frame of input for the UI event system: pointers (touches, the mouse), the wheel, editing
// keys and typed text. The app fills it from the platform input layer; tests build it by hand.

#include "platform/base/Vector2.h"

#include <string>
#include <vector>

namespace morvane {

enum class PointerPhase {
    Began,       // went down this frame
    Moved,       // held and moved
    Stationary,  // held, not moved
    Ended,       // lifted this frame
    Canceled,    // taken away by the system
    Hover,       // a mouse over the window with no button held
};

struct PointerInput {
    int id = 0;
    Vector2 position;  // pixels from the bottom-left
    PointerPhase phase = PointerPhase::Began;
};

enum class UiKey { Left, Right, Up, Down, Home, End, Backspace, Delete, Enter, Escape, Tab, A, C, V, X };

struct KeyPress {
    UiKey key = UiKey::Enter;
    bool shift = false;
    bool control = false;  // Ctrl, or Cmd on macOS
};

struct UiInputFrame {
    std::vector<PointerInput> pointers;
    Vector2 scrollDelta;     // wheel steps; positive y is the wheel turned away from the user
    Vector2 scrollPosition;  // where the wheel was turned
    std::vector<KeyPress> keys;
    std::string text;        // UTF-8 typed this frame
};

}  // namespace morvane
