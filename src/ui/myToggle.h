#pragma once
// The kit's sliding switch: a knob that slides right when on and left when off, in theme
// colours, with a six-step slide. Its state is persisted (1 on, 0 off) and every change fires
// Onchange with the new state. While the knob slides, clicks and set() calls without `now` are
// ignored, so a quick double tap flips it once.

#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Task.h"
#include "ui/Subscription.h"
#include "ui/UIComponent.h"

namespace morvane {

class Graphic;
class RectTransform;

class myToggle final : public Cloneable<myToggle>, public UIComponent {
public:
    myToggle();

    UiEvent<bool> Onchange;
    /// The state; the panel description's value is the default.
    bool isOn = false;
    /// True while the slide runs.
    bool switching = false;
    /// Announce the loaded state at start.
    bool invoke_at_start = true;
    /// Optional image coloured by the state.
    Handle<Graphic> image_state;
    /// The knob, and the whole switch (its own rectangle when unset).
    Handle<RectTransform> handle;
    Handle<RectTransform> thisRect;
    /// The running slide.
    TaskHandle u;

    /// Sets the state from code. Without `now` the call is ignored while sliding; with it a
    /// running slide is cut off and the knob placed at once. Stores the state, fires Onchange
    /// when `trigger_invoke`, redraws.
    void set(bool state, bool now, bool trigger_invoke);
    /// Flips the state, cutting off any slide; stores, fires Onchange, redraws at once.
    void toggle();
    /// What a click on the switch's button does: ignored while sliding; otherwise flips,
    /// stores, fires Onchange and slides.
    void clicked();
    /// Redraw; immediate when `now` or while the switch is not shown.
    void updateVisual(bool now);
    void updateImageState();

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    void store();
    void placeKnob(float x);
    void applyColors();
    float knobTravel() const;
    Task slide();

    Subscription theme_;
    Subscription click_;
};

}  // namespace morvane
