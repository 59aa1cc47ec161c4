#pragma once
// Base of the components that turn a finished shape into an edit of the current object (the
// lasso, line and rectangle masks and the trim). Once per frame, before the widgets read the
// touch, the listener applies its visibility rule: while the palette's current tool is in the
// listener's mode and nothing else owns the view, it shows its widget and stores its own
// selection event in it (the widgets are shared between listeners, so a finished shape reaches
// whichever listener's mode is active); when the rule stops holding it hides the widget it
// showed. The edit itself runs through ShapeEdit.

#include "core/Mode.h"
#include "core/GeneratorsServices.h"
#include "core/MeshOpsServices.h"
#include "core/SculptingServices.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "sculpt/sculptToolsSelection.h"
#include "sculpt/selection/ShapeEdit.h"
#include "viewport/Cam.h"
#include "viewport/Navigation.h"

#include <memory>
#include <string_view>

namespace morvane {

/// The palette's current tool is `id` in mode `mode`.
inline bool toolInMode(std::string_view id, int mode) {
    const sculptToolsSelection* palette = sculptToolsSelection::instance;
    const sculptToolsSelection::tool* t = palette ? palette->currentTool : nullptr;
    return t && t->id == id && t->current_mode == mode;
}

/// A transform gizmo owns the touch.
inline bool gizmoHolds() { return Navigation::dis && readFlag(Navigation::dis->gizmoActive); }

/// The base-mesh editor, a gizmo, the voxel boolean mode, or the transform or navigation mode
/// owns the view.
inline bool shapesBlocked() {
    using M = Mode::modes;
    return readFlag(GeneratorsServices::instance().basemeshIsOn) || gizmoHolds() ||
           readFlag(MeshOpsServices::instance().voxelBooleanIsOn) || Mode::CurrentMode == M::transform ||
           Mode::CurrentMode == M::navigation;
}

template <class Widget>
class ShapeListener : public Component {
public:
    /// The camera the shapes are drawn over; the viewport camera when none is given.
    Handle<Camera> camera;

    int lateUpdateOrder() const override { return UpdateOrder::Default - 20; }
    /// The last edit is still running.
    bool editing() const { return edit_.running(); }

protected:
    using Selection = typename Widget::OnSelection;

    /// The visibility rule.
    virtual bool wanted() const = 0;
    /// Every frame while the widget is shown by this listener.
    virtual void whileShown(Widget&) {}

    void lateUpdate() override {
        Widget* widget = Widget::instance;
        if (!widget) return;
        if (!wanted()) {
            if (shown_) widget->set_visible(false);
            shown_ = false;
            return;
        }
        shown_ = true;
        widget->set_visible(true);
        widget->onSelection = event_;
        whileShown(*widget);
    }

    void onDisable() override {
        if (shown_ && Widget::instance) Widget::instance->set_visible(false);
        shown_ = false;
    }

    void apply(ScreenShape shape, ShapeEdit::Edit edit) {
        if (const Camera* view = camera ? camera.get() : Cam::cam_) edit_.start(*this, *view, std::move(shape), edit, ShapeEdit::Settings::ofBrush());
    }

    std::shared_ptr<Selection> event_ = std::make_shared<Selection>();

private:
    ShapeEdit edit_;
    bool shown_ = false;
};

}  // namespace morvane
