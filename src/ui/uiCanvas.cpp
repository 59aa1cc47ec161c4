/*
 * Registers the main canvas and its scaler in two file-wide handles at start and answers scale
 * questions from them. If several uiCanvas components start, the last one wins. Until then the
 * scale helpers fall back to the reference size or return their input.
 */
#include "ui/uiCanvas.h"

#include "platform/base/Log.h"
#include "platform/base/NumberFormat.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/UiScreen.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace morvane {

namespace {
Handle<Canvas> g_canvas;
Handle<CanvasScaler> g_scaler;
}  // namespace

Canvas* uiCanvas::dis() { return g_canvas.get(); }
CanvasScaler* uiCanvas::cs() { return g_scaler.get(); }

void uiCanvas::reset() {
    g_canvas.reset();
    g_scaler.reset();
}

void uiCanvas::start() {
    g_canvas = Handle<Canvas>(node().getComponent<Canvas>());
    g_scaler = Handle<CanvasScaler>(node().getComponent<CanvasScaler>());
}

Vector2 uiCanvas::getScale() {
    if (const CanvasScaler* scaler = cs()) return scaler->screenScale(UiScreen::size());
    // Without a scaler, a 1080 x 1920 screen gives (1.5, 1.5).
    return UiScreen::size() / Vector2(referenceWidth, referenceHeight);
}

float uiCanvas::getScaleBrush() {
    const Vector2 screen = UiScreen::size();
    // A 1080 x 1920 screen gives about 1.78; a zero width gives 1 instead of a division by zero.
    return screen.x > 0.0f ? screen.y / screen.x : 1.0f;
}

Vector2 uiCanvas::GetMainGameViewSize() { return UiScreen::size(); }

Vector2 uiCanvas::scaleV2(Vector2 v) {
    const Canvas* canvas = dis();
    if (!canvas) return v;
    const Vector3 s = canvas->node().transform().localScale();
    Log::info("scale:(" + NumberFormat::toString(s.x) + ", " + NumberFormat::toString(s.y) + ", " +
              NumberFormat::toString(s.z) + ")");
    // Only the scale factor enters the result; the local scale above is just logged.
    return v / canvas->scaleFactor();
}

// A larger s shortens the reference height: 1.2 gives 720 x 1024, 0.5 gives 720 x 1920.
Vector2 uiCanvas::referenceForUiScale(float s) { return {referenceWidth, (2.0f - s) * referenceHeight}; }

void uiCanvas::applyUiScale(float s) {
    const Vector2 reference = referenceForUiScale(s);
    for (const auto& root : Scene::roots())
        for (CanvasScaler* scaler : root->getComponentsInChildren<CanvasScaler>(true))
            scaler->setReferenceResolution(reference);
}

}  // namespace morvane
