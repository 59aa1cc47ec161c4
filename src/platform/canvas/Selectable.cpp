/*
 * Pointer and selection events set flags, and each handler then calls evaluateAndTransition, which
 * reduces the flags and interactability to one State and starts a tint change on the target
 * graphic. update advances that fade by unscaled time and also polls interactability, since a
 * canvas group can change it without calling this class. onEnable applies the look at once;
 * onDisable drops the flags and returns the tint to white.
 */
#include "platform/canvas/Selectable.h"

#include "platform/base/Clock.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/EventData.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

namespace morvane {

// Copies the settings only: pointer flags, selection and fade start from their defaults, so a copy
// of a pressed control is not itself pressed.
Selectable::Selectable(const Selectable& other)
    : Component(other), interactable_(other.interactable_), transition_(other.transition_), colors_(other.colors_),
      target_(other.target_) {}

void Selectable::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    if (!on && hasSelection_)
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &node())
            es->setSelectedGameObject(nullptr);
    evaluateAndTransition(false);
}

bool Selectable::isInteractable() const { return interactable_ && CanvasGroup::allowsInteraction(node()); }

void Selectable::setTransition(Transition transition) {
    transition_ = transition;
    evaluateAndTransition(true);
}

void Selectable::setColors(const ColorBlock& colors) {
    colors_ = colors;
    evaluateAndTransition(true);
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    target_ = Handle<Graphic>(graphic);
    evaluateAndTransition(true);
}

// The order of the tests sets the priority. Pressing an interactable control also asks for its
// selection, so Pressed must come before Selected to be seen; a selected control shows Selected
// even with the pointer over it.
Selectable::State Selectable::currentState() const {
    if (!isInteractable()) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (hasSelection_) return State::Selected;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::select() {
    if (EventSystem* es = EventSystem::current()) es->setSelectedGameObject(&node());
}

void Selectable::onPointerDown(PointerEventData& data) {
    if (isInteractable() && data.eventSystem) data.eventSystem->setSelectedGameObject(&node());
    pointerDown_ = true;
    evaluateAndTransition(false);
}

void Selectable::onPointerUp(PointerEventData&) {
    pointerDown_ = false;
    evaluateAndTransition(false);
}

void Selectable::onPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    evaluateAndTransition(false);
}

void Selectable::onPointerExit(PointerEventData&) {
    pointerInside_ = false;
    evaluateAndTransition(false);
}

void Selectable::onSelect(BaseEventData&) {
    hasSelection_ = true;
    evaluateAndTransition(false);
}

void Selectable::onDeselect(BaseEventData&) {
    hasSelection_ = false;
    evaluateAndTransition(false);
}

void Selectable::remapReferences(const CloneMap& map) { map.remap(target_); }

void Selectable::awake() {
    if (!target_) target_ = Handle<Graphic>(node().getComponent<Graphic>());
}

void Selectable::onEnable() { evaluateAndTransition(true); }

void Selectable::onDisable() {
    pointerInside_ = false;
    pointerDown_ = false;
    hasSelection_ = false;
    if (Graphic* g = target_.get()) g->setTint(Color::white);
}

void Selectable::update() {
    if (shownInteractable_ != isInteractable()) evaluateAndTransition(false);
    if (tweenTime_ >= tweenDuration_) return;
    tweenTime_ += Clock::main().unscaledDeltaTime();
    if (Graphic* g = target_.get()) g->setTint(Color::Lerp(tweenFrom_, tweenTo_, tweenTime_ / tweenDuration_));
}

void Selectable::evaluateAndTransition(bool instant) {
    // Recorded before the early returns; otherwise, with the transition set to None, update would
    // find a mismatch and call back here every frame.
    shownInteractable_ = isInteractable();
    const State state = currentState();
    if (transition_ != Transition::ColorTint) return;
    // An unchanged state must not restart a running fade, but instant calls pass so that new
    // colours or a new target show at once.
    if (state == shownState_ && !instant) return;
    shownState_ = state;
    Color tint = colors_.normalColor;
    switch (state) {
        case State::Normal: tint = colors_.normalColor; break;
        case State::Highlighted: tint = colors_.highlightedColor; break;
        case State::Pressed: tint = colors_.pressedColor; break;
        case State::Selected: tint = colors_.selectedColor; break;
        case State::Disabled: tint = colors_.disabledColor; break;
    }
    startColorTween(tint * colors_.colorMultiplier, instant);
}

void Selectable::startColorTween(const Color& target, bool instant) {
    Graphic* g = target_.get();
    if (!g) return;
    if (instant || colors_.fadeDuration <= 0.0f) {
        g->setTint(target);
        // Equal times mark the fade as finished, so update returns before it divides by the
        // duration.
        tweenTime_ = tweenDuration_ = 0.0f;
        return;
    }
    // Starts from the tint now shown, so a fade interrupted halfway turns towards the new colour
    // without a jump.
    tweenFrom_ = g->tint();
    tweenTo_ = target;
    tweenTime_ = 0.0f;
    tweenDuration_ = colors_.fadeDuration;
}

}  // namespace morvane
