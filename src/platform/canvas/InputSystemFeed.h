#pragma once
// Feeds the UI event system from the platform input layer: touches (the left mouse button is
// touch 0), the mouse hovering with no button held, the wheel, editing keys and typed text; and
// gives input fields the platform's text entry and clipboard.

#include "platform/canvas/UiInputFrame.h"

namespace morvane {

class EventSystem;
class InputSystem;

/// Id of the pointer that stands for the mouse while no button is held.
inline constexpr int kHoverPointerId = -1;

/// This frame's input as the event system takes it.
UiInputFrame uiInputFrom(const InputSystem& input);

/// Makes `events` read `input` every frame (`input` must outlive it), open and close SDL text
/// input for focused fields, and use the system clipboard.
void connectEventSystem(EventSystem& events, const InputSystem& input);

}  // namespace morvane
