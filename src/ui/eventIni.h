#pragma once
// Scales the UI event system's drag threshold with the canvas: floor(scale factor x 10) pixels,
// so a drag starts after the same distance in layout units on every screen. Runs once, at its
// first frame.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class Canvas;
class EventSystem;

class eventIni final : public Cloneable<eventIni> {
public:
    /// Unset: the current event system and the main canvas.
    Handle<EventSystem> myEventSystem;
    Handle<Canvas> canvas;

    /// floor(scaleFactor x 10).
    static int dragThresholdFor(float scaleFactor);

protected:
    void start() override;
};

}  // namespace morvane
