/*
 * Each late update moves a drag through press, follow and release, all of which need S held, and
 * the release hands the rectangle to edit_. Pointer positions stay in screen pixels; placeImage
 * converts them for the canvas image.
 */
#include "sculpt/selection/MaskSelector.h"

#include "core/Inputs.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/Node.h"
#include "ui/uiCanvas.h"
#include "viewport/Cam.h"

#include <cmath>

namespace morvane {
namespace {

constexpr int kKeyS = 's', kKeyA = 'a';

}  // namespace

void MaskSelector::lateUpdate() {
    isSelecting = keyHeld && keyHeld(kKeyS);
    isInvert = keyHeld && keyHeld(kKeyA);
    Node* image = maskImage.get();
    if (Inputs::down && isSelecting) {
        startPos = endPos = Inputs::positon;
        selecting = true;
        placeImage();
        if (image) image->setActive(true);
    }
    if (Inputs::up && isSelecting && selecting) {
        endPos = Inputs::positon;
        selecting = false;
        if (image) image->setActive(false);
        maskArea();
    }
    if (selecting && isSelecting) {
        endPos = Inputs::positon;
        placeImage();
    }
}

void MaskSelector::placeImage() {
    Node* image = maskImage.get();
    auto* rect = image ? image->getComponent<RectTransform>() : nullptr;
    if (!rect) return;
    // A canvas scale that is not positive counts as 1, which avoids dividing by zero.
    const float scale = uiCanvas::getScale().y > 0.0f ? uiCanvas::getScale().y : 1.0f;
    // The size is unsigned, so the pivot picks the direction of growth. A drag from (300, 200) to
    // (100, 260) gets pivot (1, 0) and size 200 by 60, extending left and up from the start.
    rect->setPivot(Vector2(startPos.x - endPos.x > 0.0f ? 1.0f : 0.0f, startPos.y - endPos.y > 0.0f ? 1.0f : 0.0f));
    rect->setAnchoredPosition(Vector2(startPos.x / scale, startPos.y / scale));
    rect->setSizeDelta(Vector2(std::abs(endPos.x - startPos.x) / scale, std::abs(endPos.y - startPos.y) / scale));
}

void MaskSelector::maskArea() {
    if (std::abs(endPos.x - startPos.x) < 1.0f || std::abs(endPos.y - startPos.y) < 1.0f) return;
    const Camera* camera = mainCam ? mainCam.get() : Cam::cam_;
    if (!camera) return;
    // The value 1 unmasks and 0 masks.
    edit_.start(*this, *camera, ScreenShape::rectangle({startPos.x, startPos.y}, {endPos.x, endPos.y}),
                ShapeEdit::Edit::mask, {isInvert ? 1.0f : 0.0f, false});
}

}  // namespace morvane
