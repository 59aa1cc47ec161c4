#pragma once
// Base of the controls: the interactable switch (also switched off by canvas groups above),
// the pointer state (over, pressed, selected) and the colour tint of the target graphic per
// state. A press selects the control in the event system.

#include "platform/canvas/ColorBlock.h"
#include "platform/canvas/EventInterfaces.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace morvane {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    /// The own switch and every canvas group above allow interaction.
    bool isInteractable() const;

    Transition transition() const { return transition_; }
    void setTransition(Transition transition);
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& colors);
    Graphic* targetGraphic() const { return target_.get(); }
    void setTargetGraphic(Graphic* graphic);

    State currentState() const;
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return hasSelection_; }
    /// Makes this control the event system's selection.
    void select();

    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    void onPointerEnter(PointerEventData& data) override;
    void onPointerExit(PointerEventData& data) override;
    void onSelect(BaseEventData& data) override;
    void onDeselect(BaseEventData& data) override;

    void remapReferences(const CloneMap& map) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    /// Advances the colour fade and follows canvas groups that change interactability.
    void update() override;

    /// Applies the look of the current state; instant skips the fade.
    void evaluateAndTransition(bool instant);

private:
    void startColorTween(const Color& target, bool instant);

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Handle<Graphic> target_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    State shownState_ = State::Normal;
    bool shownInteractable_ = true;
    Color tweenFrom_ = Color::white;
    Color tweenTo_ = Color::white;
    float tweenTime_ = 0.0f;
    float tweenDuration_ = 0.0f;
};

}  // namespace morvane
