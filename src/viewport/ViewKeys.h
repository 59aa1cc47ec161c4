#pragma once
// Keyboard shortcuts for the view, beside the view menu's buttons: the number keys (top
// row or keypad) pick the preset views (1 front, 3 right, 7 top; with Ctrl back, left, bottom;
// 9 the opposite of the current view), 5 or P switches between perspective and orthographic,
// F or the keypad's period frames the current object (Cam::frameCurrent). Keys typed into a text
// field are left alone (the UI tells through textFieldFocused).

#include "platform/scene/Component.h"

#include <functional>

namespace morvane {

class InputSystem;

class ViewKeys : public Component {
public:
    explicit ViewKeys(const InputSystem& input) : input_(&input) {}

    /// A text field has the keyboard; unset: none has.
    std::function<bool()> textFieldFocused;

protected:
    void update() override;

private:
    const InputSystem* input_;
};

}  // namespace morvane
