#include "ui/eventIni.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/UiScreen.h"
#include "platform/scene/Node.h"
#include "ui/uiCanvas.h"

#include <cmath>

namespace morvane {

int eventIni::dragThresholdFor(float scaleFactor) { return static_cast<int>(std::floor(scaleFactor * 10.0f)); }

void eventIni::start() {
    EventSystem* events = myEventSystem ? myEventSystem.get() : EventSystem::current();
    Canvas* target = canvas ? canvas.get() : uiCanvas::dis();
    if (!events || !target) return;
    // The scaler may not have sized the canvas yet in this frame: ask it directly.
    const CanvasScaler* scaler = target->node().getComponent<CanvasScaler>();
    const float factor = scaler ? scaler->scaleFactorFor(UiScreen::size()) : target->scaleFactor();
    events->setPixelDragThreshold(dragThresholdFor(factor));
}

}  // namespace morvane
