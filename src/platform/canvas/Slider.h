#pragma once
// A value between minValue and maxValue, set by pressing or dragging along the track. The fill
// rectangle's anchors stretch from the start to the value and the handle's anchors sit at the
// value, both inside their parents. Pressing the handle keeps the grab offset; pressing the
// track jumps there. The drag threshold is off for sliders, so they follow the finger at once.

#include "platform/base/Vector2.h"
#include "platform/canvas/Selectable.h"
#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

class RectTransform;

class Slider final : public Cloneable<Slider, Selectable>,
                     public IInitializePotentialDragHandler,
                     public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    /// The value is clamped into the new range (and notified when that changes it).
    void setMinValue(float value);
    void setMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);
    Direction direction() const { return direction_; }
    void setDirection(Direction direction);

    float value() const { return value_; }
    /// Clamps (and rounds with whole numbers), then notifies onValueChanged when it changed.
    void setValue(float value);
    /// As setValue, without notifying.
    void setValueWithoutNotify(float value);
    /// 0 at minValue, 1 at maxValue (0 for an empty range).
    float normalizedValue() const;
    void setNormalizedValue(float value);

    RectTransform* fillRect() const { return fill_.get(); }
    void setFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handle_.get(); }
    void setHandleRect(RectTransform* rect);

    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    void onPointerDown(PointerEventData& data) override;
    void onInitializePotentialDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;

    void remapReferences(const CloneMap& map) override;

protected:
    void onEnable() override;

private:
    void set(float value, bool notify);
    float clampValue(float value) const;
    void updateVisuals();
    void updateDrag(const PointerEventData& data);
    int axis() const;
    bool reversed() const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
    Handle<RectTransform> fill_;
    Handle<RectTransform> handle_;
    Vector2 grabOffset_;
    UiEvent<float> onValueChanged_;
};

}  // namespace morvane
