/*
 * Shows one picture through a single registered viewer. showImage() resets zoom and position and
 * stores the base size, then update() applies drag and pinch each frame and limits the result.
 * Zoom and screen size are static, while the drag anchors belong to the instance.
 */
#include "ui/ImageViewer.h"

#include "core/Inputs.h"
#include "platform/base/Clock.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiScreen.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace morvane {

void ImageViewer::remapReferences(const CloneMap& map) {
    map.remap(imageDisplay);
    map.remap(imageDisplayRect);
}

void ImageViewer::awake() { dis = this; }

void ImageViewer::onDestroy() {
    if (dis == this) dis = nullptr;
}

void ImageViewer::start() {
    // Starts hidden unless a picture has already been set.
    if (!imageDisplay || !imageDisplay->texture()) node().setActive(false);
}

void ImageViewer::showImage(const RawImage& image) {
    ImageViewer* viewer = dis;
    if (!viewer || !image.texture()) return;
    cSize = UiScreen::size();
    zoom = 1.0f;
    if (RawImage* display = viewer->imageDisplay.get()) display->setTexture(image.texture());
    if (RectTransform* rect = viewer->imageDisplayRect.get()) {
        Canvas* canvas = Canvas::drawingCanvasOf(rect->node());
        const float sf = canvas ? canvas->rootCanvas().scaleFactor() : 1.0f;
        rect->setAnchoredPosition({0, 0});
        // The base size is 720 by 1280 layout units times the root canvas scale: a factor of 1.5
        // gives 1080 by 1920.
        viewer->size = {720.0f * sf, 1280.0f * sf};
        rect->setSizeDelta(viewer->size);
    }
    viewer->oldZoom = zoom;
    viewer->node().setActive(true);
}

void ImageViewer::close() {
    if (RawImage* display = imageDisplay.get()) display->setTexture(nullptr);
    node().setActive(false);
}

void ImageViewer::update() {
    RectTransform* rect = imageDisplayRect.get();
    if (!rect) return;
    const Vector2 pointer(Inputs::positon.x, Inputs::positon.y);
    // A press records both the pointer and the picture position; the drag below is measured from
    // this pair, so the picture does not jump to the pointer.
    if (Inputs::down) {
        mPos = pointer;
        iPos = rect->anchoredPosition();
    }
    Vector2 position = rect->anchoredPosition();
    if (Inputs::hold) position = iPos + (pointer - mPos);
    // The pinch change is scaled by frame time: 25 over a 0.02 s frame adds 0.5 to the zoom.
    if (pinchDistanceDelta) zoom += pinchDistanceDelta() * Clock::main().deltaTime();
    zoom = std::clamp(zoom, 1.0f, 2.0f);
    if (zoom != oldZoom) rect->setSizeDelta(size * zoom);
    const Vector2 shown = rect->sizeDelta();
    for (int axis = 0; axis < 2; ++axis) {
        // Half the overhang is the furthest the picture may move without baring an edge. A width
        // of 2160 on a 1080 screen gives 540, so x stays within -540 to 540; with no overhang the
        // axis is centred at 0.
        const float room = (shown[axis] - cSize[axis]) / 2;
        position[axis] = room > 0 ? std::clamp(position[axis], -room, room) : 0.0f;
    }
    rect->setAnchoredPosition(position);
    oldZoom = zoom;
}

}  // namespace morvane
