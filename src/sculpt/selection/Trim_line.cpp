/*
 * Turns a line finished in the shared line widget into a trim: awake adds onSelection to this
 * listener's own event, which the base class places in the widget while the trim line mode is
 * active.
 */
#include "sculpt/selection/Trim_line.h"

#include "core/Translator.h"
#include "platform/gfx/Camera.h"
#include "platform/scene/Node.h"

namespace morvane {

void Trim_line::awake() {
    event_->add([this](Vector3 start, Vector3 end, Quaternion direction) { onSelection(start, end, direction); });
}

void Trim_line::lateUpdate() {
    ShapeListener<Line_tool>::lateUpdate();
    if (Node* warning = warning_text_ortho.get()) warning->setActive(wanted() && Cam::cam_ && !Cam::cam_->orthographic);
}

void Trim_line::whileShown(Line_tool& widget) { widget.set_title(Translator::getValue("trim_line")); }

void Trim_line::onSelection(Vector3 start, Vector3 end, Quaternion) {
    // The order of the ends matters, since it decides which side is left of the line and gets
    // moved.
    apply(ScreenShape::line({start.x, start.y}, {end.x, end.y}), ShapeEdit::Edit::trim);
}

}  // namespace morvane
