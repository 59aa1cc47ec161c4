/*
 * Recomputes the checker counts each frame, so a changed screen size or UI scale is picked up. A
 * 1920 x 1080 screen at scale 1 with the default fields gives cols 43.2 and rows 76.8.
 */
#include "ui/UIcheckerboard.h"

#include "platform/gfx/Material.h"
#include "ui/uiCanvas.h"

namespace morvane {

void UIcheckerboard::lateUpdate() {
    const Vector2 screen = uiCanvas::GetMainGameViewSize();
    const float sx = uiCanvas::getScale().x;
    // Without a material there is nothing to set; the other tests keep the divisors below
    // positive.
    if (!checkMat || screen.y <= 0.0f || sx <= 0.0f || pixel_size <= 0) return;
    const float cols = screen.y * static_cast<float>(density) / (sx * static_cast<float>(pixel_size));
    const float rows = screen.x / screen.y * cols;
    checkMat->setFloat("rows", rows);
    checkMat->setFloat("cols", cols);
}

}  // namespace morvane
