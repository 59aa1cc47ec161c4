/*
 * Converts the rectangle's size and margin to pixels with the canvas's vertical scale, then clamps
 * its position.
 */
#include "ui/KeepOnScreen.h"

#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiScreen.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/uiCanvas.h"

namespace morvane {

void KeepOnScreen::remapReferences(const CloneMap& map) { map.remap(rect); }

void KeepOnScreen::lateUpdate() {
    RectTransform* r = rect ? rect.get() : node().getComponent<RectTransform>();
    if (!r) return;
    width = UiScreen::width();
    height = UiScreen::height();
    const float g = uiCanvas::getScale().y;
    sizex = r->size().x * g;
    sizey = r->size().y * g;
    const float b = float(padding_) * g;
    Transform& t = r->node().transform();
    float x = t.position().x;
    float y = t.position().y;
    // The second test on an axis has the last word. With width 1000, sizex 300 and b 100, x = 800
    // moves to 600; with sizex 900 it goes to 0 and then back to 100.
    if (x + sizex > width - b) x = width - (sizex + b);
    if (x < b) x = b;
    if (y > height - b) y = height - b;
    if (y < b + sizey) y = b + sizey;
    if (x != t.position().x || y != t.position().y || t.position().z != 0.0f) t.setPosition({x, y, 0.0f});
}

}  // namespace morvane
