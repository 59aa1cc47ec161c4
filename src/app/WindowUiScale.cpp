/*
 * Turns the window's height into a UI scale and hands the matching reference resolution to the
 * root canvases being drawn.
 */
#include "app/WindowUiScale.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/scene/Node.h"
#include "ui/uiCanvas.h"

#include <algorithm>

namespace morvane {

// For 360 pixels: 360 / 800 = 0.45, so the scale is 1.55, the reference height 0.45 x 1280 = 576,
// and 360 / 576 gives 0.625 pixels a unit.
float WindowUiScale::forHeight(float pixelHeight) {
    // The reference height (2 - s) x 1280 must not exceed pixelHeight / kMinPixelsPerUnit.
    return std::max(1.0f, 2.0f - pixelHeight / (kMinPixelsPerUnit * uiCanvas::referenceHeight));
}

void WindowUiScale::apply(float pixelHeight) {
    const Vector2 reference = uiCanvas::referenceForUiScale(forHeight(pixelHeight));
    for (Canvas* canvas : Canvas::drawingCanvases()) {
        if (!canvas->isRootCanvas()) continue;
        if (CanvasScaler* scaler = canvas->node().getComponent<CanvasScaler>();
            scaler && scaler->referenceResolution() != reference)
            scaler->setReferenceResolution(reference);
    }
}

}  // namespace morvane
