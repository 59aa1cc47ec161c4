/*
 * Pulls the rectangle's top edge down by the height outside the safe area, converted from pixels:
 * 100 hidden pixels at scale 2 give an offset of -50.
 */
#include "ui/UI_safearea.h"

#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiScreen.h"
#include "platform/scene/Node.h"
#include "ui/uiCanvas.h"

namespace morvane {

void UI_safearea::fit() {
    RectTransform* rect = node().getComponent<RectTransform>();
    if (!rect) return;
    const float hidden = UiScreen::height() - UiScreen::safeArea().height;
    rect->setOffsetMin({0.0f, 0.0f});
    rect->setOffsetMax({0.0f, -hidden / uiCanvas::getScaleBrush()});
}

}  // namespace morvane
