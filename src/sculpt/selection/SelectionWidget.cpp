/*
 * Runs the one-finger drawing gesture for the concrete widgets, which supply the drawing flag, the
 * growth of the shape and its ending. Each frame lateUpdate reads the pointer, settles start,
 * cancel and finish in that order, and then moves the smoothed pointer that decides when the shape
 * grows. The flag is shared through a reference, so a change made inside start_drawing or
 * end_drawing counts for the checks after it.
 */
#include "sculpt/selection/SelectionWidget.h"

#include "core/Inputs.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/Node.h"
#include "ui/uiCanvas.h"

#include <algorithm>

namespace morvane {

// Later than ShapeListener's Default - 20, so visibility and the selection event are settled
// before a gesture can start or end.
int SelectionWidget::lateUpdateOrder() const { return UpdateOrder::Default - 10; }

float SelectionWidget::canvasScale() {
    const float s = uiCanvas::getScale().y;
    return s > 0.0f ? s : 1.0f;
}

void SelectionWidget::set_visible(bool on) {
    if (node().activeSelf() == on) return;
    if (on) {
        // Done while the object is still off, so that the previous shape's image is not what
        // appears when it turns on.
        if (Node* image = container_image.get()) image->setActive(false);
        turningOn();
    }
    node().setActive(on);
}

void SelectionWidget::hide() {
    node().setActive(false);
    if (Node* panel = ui.get()) panel->setActive(false);
}

void SelectionWidget::set_title(const std::string& text) {
    if (UiText* title = text_title.get()) title->setText(text);
}

void SelectionWidget::start_drawing() {
    last_postion = draw_position = mouse_position_smoothed = mouse_position;
    drawingFlag() = true;
}

void SelectionWidget::lateUpdate() {
    beforeGesture();
    mouse_position = Inputs::positon;
    bool& drawing = drawingFlag();
    if (Inputs::down && Inputs::touchCount <= 1 && !Inputs::isOverUI) start_drawing();
    if (drawing && Inputs::touchCount >= 2) end_drawing(false);
    if (drawing && Inputs::up) end_drawing(true);
    if (!drawing) return;
    const float k = std::clamp(smooth_drawing_value, 0.0f, 1.0f);
    // Covers the fraction k of the remaining gap per frame: with k 0.25 and a gap of 100 pixels it
    // moves 25, then 18.75. At 1 it sits on the finger; at 0 it stays at the start and the shape
    // never grows.
    mouse_position_smoothed = mouse_position_smoothed + (mouse_position - mouse_position_smoothed) * k;
    if (Vector3::Distance(draw_position, mouse_position_smoothed) > spacing) {
        draw_position = mouse_position_smoothed;
        grow();
    }
}

// A widget hidden mid-gesture must not keep navigation standing aside.
void SelectionWidget::onDisable() { drawingFlag() = false; }

}  // namespace morvane
