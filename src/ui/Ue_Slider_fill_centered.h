#pragma once
// The fill of a centred slider: two rectangles growing left and right from the middle of the
// track towards the value. Every change is applied at once, or, with reset_after_release, only
// shown until the primary pointer lifts; then the value is applied once and the slider returns
// to 0. Its persisted slider sets it up (so the slider's own change handling runs first).

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

namespace morvane {

class MySlider_;
class RectTransform;
class Slider;

class Ue_Slider_fill_centered final : public Cloneable<Ue_Slider_fill_centered> {
public:
    Handle<MySlider_> mySlider;
    /// The slider control; its persisted slider's control when unset.
    Handle<morvane::Slider> slider;
    /// The track; the control's own rectangle when unset.
    Handle<RectTransform> slider_rect;
    Handle<RectTransform> fill_rect_left;
    Handle<RectTransform> fill_rect_right;
    bool reset_after_release = false;

    /// Listens to the control and draws the fill once; later calls do nothing.
    void setUp(MySlider_& owner);
    /// Sizes both fills for the control's value, then shows (spring-back) or applies the value.
    void update_fill();
    /// Applies the control's value and returns the control to 0.
    void release();

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;
    void lateUpdate() override;

private:
    void listenTo(morvane::Slider& control);

    Subscription listener_;
};

}  // namespace morvane
