#pragma once
// What the lasso, line and rectangle widgets share: the one-finger gesture that draws a shape
// over the view, in screen pixels (origin bottom-left, y up). Once per frame while the widget is
// active, before camera navigation looks at the touch:
//   1. the primary pointer goes down outside the UI with at most one touch: drawing starts there;
//   2. a second touch while drawing cancels the shape (no event); navigation, which stands aside
//      only while a widget draws, takes the gesture over by itself;
//   3. the pointer goes up while drawing: the shape ends and is announced when big enough;
//   4. while drawing, a smoothed pointer follows the finger, and each time it has moved more
//      than `spacing` from the last accepted point the widget grows its shape.
// Feedback sizes are canvas units: pixels divided by the canvas scale's y.

#include "platform/base/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace morvane {

class UiText;

class SelectionWidget : public Component {
public:
    /// The companion panel (title, settings).
    NodeHandle ui;
    Handle<UiText> text_title;
    /// The image showing the shape.
    NodeHandle container_image;
    float spacing = 0.0f;
    float smooth_drawing_value = 1.0f;
    /// Hide the widget once a shape has ended.
    bool hide_on_end = false;

    Vector3 mouse_position, last_postion, draw_position, mouse_position_smoothed;
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    Vector3 center;

    /// Activates or deactivates the widget object (not its panel) when its state differs.
    void set_visible(bool on);
    /// Deactivates the widget and its panel.
    void hide();
    void set_title(const std::string& text);

    virtual void start_drawing();
    virtual void end_drawing(bool invoke) = 0;
    virtual void update_container() = 0;

    int lateUpdateOrder() const override;

protected:
    /// The static drawing flag of the concrete widget.
    virtual bool& drawingFlag() = 0;
    /// Before the gesture steps of a frame.
    virtual void beforeGesture() {}
    /// The smoothed pointer moved far enough: grow the shape.
    virtual void grow() { update_container(); }
    /// Just before the widget object turns on.
    virtual void turningOn() {}

    void lateUpdate() override;
    void onDisable() override;

    static float canvasScale();
};

}  // namespace morvane
