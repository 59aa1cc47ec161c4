/*
 * Forwards the finished line as a mask edit, ignoring the strip's turn because the order of start
 * and end already fixes the masked side.
 */
#include "sculpt/selection/Masking_line.h"

#include "core/Translator.h"

namespace morvane {

void Masking_line::awake() {
    event_->add([this](Vector3 start, Vector3 end, Quaternion direction) { onSelection(start, end, direction); });
}

void Masking_line::whileShown(Line_tool& widget) { widget.set_title(Translator::getValue("line")); }

void Masking_line::onSelection(Vector3 start, Vector3 end, Quaternion) {
    apply(ScreenShape::line({start.x, start.y}, {end.x, end.y}), ShapeEdit::Edit::mask);
}

}  // namespace morvane
