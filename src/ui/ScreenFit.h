#pragma once
// Keeps a popup on the screen. A rectangle that runs past an edge moves back in, a margin from
// it; one taller or wider than the room between the margins is cut to that room at its bottom or
// right, its top-left corner staying put, so that its content scrolls instead of running off the
// screen.

#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"

namespace morvane {

class RectTransform;

/// Where `rect` (pixels from the bottom-left) goes on a screen of `screen` pixels.
Rect screenFit(const Rect& rect, Vector2 screen, float margin);

/// Moves and, when it must, shortens or narrows `rect` so that it lies on the screen
/// (UiScreen) `marginUnits` layout units from its edges. For a popup whose size the layout does
/// not set; whether it changed anything.
bool fitOnScreen(RectTransform& rect, float marginUnits = 16.0f);

}  // namespace morvane
