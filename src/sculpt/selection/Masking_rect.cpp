/*
 * One listener serves both shapes: whileShown sets circle from the current mode, and onSelection
 * reads it when the drag ends.
 */
#include "sculpt/selection/Masking_rect.h"

#include "core/Translator.h"

namespace morvane {

void Masking_rect::awake() {
    event_->add([this](Vector3 start, Vector3 end) { onSelection(start, end); });
}

void Masking_rect::whileShown(RectTool& widget) {
    circle = toolInMode("mask", 3);
    widget.set_mode(circle);
    widget.set_title(Translator::getValue(circle ? "ellipse_mask" : "rectangle_mask"));
}

void Masking_rect::onSelection(Vector3 start, Vector3 end) {
    const Vector2 a(start.x, start.y), b(end.x, end.y);
    // The corners may come in either order.
    apply(circle ? ScreenShape::ellipse(a, b) : ScreenShape::rectangle(a, b), ShapeEdit::Edit::mask);
}

}  // namespace morvane
