/*
 * Turns presses and drags on a track into a number and shows that number through the anchors of
 * the fill and handle rectangles. Input goes through updateDrag to a 0 to 1 share of the track,
 * then through setNormalizedValue to set, which clamps, stores, redraws and notifies in that
 * order. onPointerDown must run before a drag, because it sets the grab offset that updateDrag
 * subtracts.
 */
#include "platform/canvas/Slider.h"

#include "platform/base/Mathf.h"
#include "platform/canvas/EventData.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/RectTransformUtility.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

#include <cmath>

namespace morvane {

void Slider::setMinValue(float value) {
    min_ = value;
    set(value_, true);
    updateVisuals();
}

void Slider::setMaxValue(float value) {
    max_ = value;
    set(value_, true);
    // Needed even when the value stays the same, because its share of the range moves: 5 in 0 to
    // 10 sits at 0.5, but at 0.25 once the maximum is 20.
    updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    set(value_, true);
    updateVisuals();
}

void Slider::setDirection(Direction direction) {
    direction_ = direction;
    updateVisuals();
}

void Slider::setValue(float value) { set(value, true); }
void Slider::setValueWithoutNotify(float value) { set(value, false); }

float Slider::normalizedValue() const {
    if (Mathf::Approximately(min_, max_)) return 0.0f;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::setNormalizedValue(float value) { setValue(Mathf::Lerp(min_, max_, value)); }

void Slider::setFillRect(RectTransform* rect) {
    fill_ = Handle<RectTransform>(rect);
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* rect) {
    handle_ = Handle<RectTransform>(rect);
    updateVisuals();
}

void Slider::onPointerDown(PointerEventData& data) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    Selectable::onPointerDown(data);
    // Cleared first, so a press on the track does not reuse the offset of an earlier handle grab.
    grabOffset_ = Vector2::zero;
    RectTransform* handle = handle_.get();
    if (handle && handle->parentRect() &&
        RectTransformUtility::rectangleContainsScreenPoint(*handle, data.pointerPressRaycast.screenPosition)) {
        if (auto local = RectTransformUtility::screenPointToLocalPointInRectangle(*handle, data.pointerPressRaycast.screenPosition))
            grabOffset_ = *local;
    } else {
        updateDrag(data);
    }
}

void Slider::onInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::onDrag(PointerEventData& data) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    updateDrag(data);
}

void Slider::remapReferences(const CloneMap& map) {
    Selectable::remapReferences(map);
    map.remap(fill_);
    map.remap(handle_);
}

void Slider::onEnable() {
    Selectable::onEnable();
    set(value_, false);
    // set returns early when the stored value is already valid, so the anchors are placed here in
    // any case.
    updateVisuals();
}

void Slider::set(float value, bool notify) {
    const float clamped = clampValue(value);
    // Compared after clamping and rounding: with whole numbers and a value of 7, setting 7.3 gives
    // 7 again and raises no event. It also stops a listener that sets the same value from
    // recursing.
    if (clamped == value_) return;
    value_ = clamped;
    updateVisuals();
    if (notify) onValueChanged_.invoke(value_);
}

float Slider::clampValue(float value) const {
    // The minimum may be larger than the maximum; the bounds are sorted for the clamp only.
    const float lo = min_ < max_ ? min_ : max_;
    const float hi = min_ < max_ ? max_ : min_;
    float v = Mathf::Clamp(value, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

void Slider::updateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fill_.get()) {
        Vector2 min = Vector2::zero;
        Vector2 max = Vector2::one;
        if (reversed()) min[a] = 1.0f - n;
        else max[a] = n;
        fill->setAnchors(min, max);
    }
    if (RectTransform* handle = handle_.get()) {
        Vector2 min = Vector2::zero;
        Vector2 max = Vector2::one;
        // Equal anchors on the sliding axis pin the handle to a point: at n = 0.25 it sits at
        // 0.25, or at 0.75 when reversed, where the fill spans 0.75 to 1.
        min[a] = max[a] = reversed() ? 1.0f - n : n;
        handle->setAnchors(min, max);
    }
}

void Slider::updateDrag(const PointerEventData& data) {
    RectTransform* track = handle_ ? handle_->parentRect() : (fill_ ? fill_->parentRect() : nullptr);
    if (!track) return;
    const int a = axis();
    const Rect r = track->rect();
    if (r.size()[a] <= 0.0f) return;
    const std::optional<Vector2> local = RectTransformUtility::screenPointToLocalPointInRectangle(*track, data.position);
    if (!local) return;
    // For a track 200 wide, a cursor 54 from its start with a grab offset of 4 gives 50, so v is
    // 0.25, or 0.75 when reversed.
    const Vector2 cursor = *local - r.position() - grabOffset_;
    const float v = Mathf::Clamp01(cursor[a] / r.size()[a]);
    setNormalizedValue(reversed() ? 1.0f - v : v);
}

}  // namespace morvane
