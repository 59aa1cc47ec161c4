/*
 * Scrolls a content rectangle inside a view by changing the content's anchored position. Pointer
 * handlers move it at once, while step, run in each late update, eases it back from an overshoot,
 * lets it glide and reports changes. Measurements are in the view's local space: updateBounds
 * fills viewBounds_ and contentBounds_, and calculateOffset reads them to find the shift that
 * closes a gap. The bounds must therefore be current before an offset is computed. velocity_
 * carries motion between frames: it builds up during a drag, is spent after release, and is
 * cleared by a press or on disable.
 */
#include "platform/canvas/ScrollRect.h"

#include "platform/base/Clock.h"
#include "platform/base/Mathf.h"
#include "platform/canvas/EventData.h"
#include "platform/canvas/LayoutRebuilder.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/RectTransformUtility.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace morvane {

namespace {

// Critically damped spring towards `target` (the engine's smooth damp).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below finite when the smoothing time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True once the output has reached or passed the target; it then stops there instead of
    // swinging back.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

// How far the content moves when pulled `overStretching` past its edge: less and less.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Approaches viewSize but never reaches it: in a view of 100, a pull of 100 moves the content
    // about 35.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

}  // namespace

void ScrollRect::setContent(RectTransform* content) { content_ = Handle<RectTransform>(content); }
void ScrollRect::setViewport(RectTransform* viewport) { viewport_ = Handle<RectTransform>(viewport); }

RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return *v;
    // Without a viewport the scroll node itself is the view, so it must have a RectTransform.
    return *node().getComponent<RectTransform>();
}

void ScrollRect::ensureLayoutHasRebuilt() const {
    // Skipped during a rebuild, so that a call from inside layout does not start another one.
    if (!LayoutRebuilder::isRebuilding()) LayoutRebuilder::rebuildDirty();
}

ScrollRect::Bounds2 ScrollRect::contentBoundsInView() const {
    RectTransform* content = content_.get();
    if (!content) return {};
    const Matrix4x4 toView = viewRect().transform().worldToLocalMatrix();
    // Starts inverted, so the first corner replaces both limits.
    Bounds2 b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
              {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (const Vector3& corner : content->worldCorners()) {
        const Vector3 p = toView.MultiplyPoint3x4(corner);
        b.min = Vector2::Min(b.min, {p.x, p.y});
        b.max = Vector2::Max(b.max, {p.x, p.y});
    }
    return b;
}

void ScrollRect::adjustBounds(Vector2& contentSize, Vector2& contentCenter) const {
    // Content smaller than the view counts as the view's size, grown away from its pivot, so it
    // only scrolls where it is larger.
    const Vector2 pivot = content_->pivot();
    const Vector2 excess = viewBounds_.size() - contentSize;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.0f) {
            // With a view of 200, content of 100 and pivot 1, the centre drops by 50 while the
            // size doubles, so the upper edge stays where it was.
            contentCenter[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            contentSize[axis] = viewBounds_.size()[axis];
        }
    }
}

void ScrollRect::updateBounds() {
    viewRect().refreshFromRoot();
    const Rect view = viewRect().rect();
    // The view comes first because adjustBounds compares the content with viewBounds_.
    viewBounds_ = {view.min(), view.max()};
    contentBounds_ = contentBoundsInView();
    RectTransform* content = content_.get();
    if (!content) return;
    Vector2 size = contentBounds_.size();
    Vector2 center = contentBounds_.center();
    adjustBounds(size, center);
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the shift that would bring the content back over the view after it moved by `delta`, or
// zero if no gap opens. For a view of 0..100 and content of 0..200, a delta of 30 leaves a gap on
// the left and gives -30; a delta of -150 leaves one on the right and gives 50. Differences up to
// 0.001 are ignored as rounding noise.
Vector2 ScrollRect::calculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const Vector2 min = contentBounds_.min + delta;
    const Vector2 max = contentBounds_.max + delta;
    if (horizontal_) {
        const float maxOffset = viewBounds_.max.x - max.x;
        const float minOffset = viewBounds_.min.x - min.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical_) {
        const float maxOffset = viewBounds_.max.y - max.y;
        const float minOffset = viewBounds_.min.y - min.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::setContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.get();
    if (!content) return;
    const Vector2 current = content->anchoredPosition();
    // An axis that does not scroll keeps its present value, whatever the caller computed.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) {
        content->setAnchoredPosition(position);
        // Later offsets in the same step or event need bounds that match the new position.
        updateBounds();
    }
}

// A press stops a glide even if no drag follows.
void ScrollRect::onInitializePotentialDrag(PointerEventData&) { velocity_ = Vector2::zero; }

void ScrollRect::onBeginDrag(PointerEventData& data) {
    if (!content_) return;
    updateBounds();
    pointerStartLocalCursor_ =
        RectTransformUtility::screenPointToLocalPointInRectangle(viewRect(), data.position).value_or(Vector2::zero);
    // onDrag works from this start position and the start cursor rather than adding up small
    // moves, so clamping on the way leaves no drift.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& data) {
    if (!dragging_ || !content_) return;
    const std::optional<Vector2> cursor = RectTransformUtility::screenPointToLocalPointInRectangle(viewRect(), data.position);
    if (!cursor) return;
    updateBounds();
    Vector2 position = contentStartPosition_ + (*cursor - pointerStartLocalCursor_);
    // The bounds describe the present position, so the offset is asked for the difference to the
    // wanted one.
    const Vector2 offset = calculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        // The position is at the edge by now, and this puts back a softened part of the overshoot.
        // In a view of 100, a pull of 30 beyond the edge shows as about 14.
        if (offset.x != 0.0f) position.x -= rubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0.0f) position.y -= rubberDelta(offset.y, viewBounds_.size().y);
    }
    setContentAnchoredPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::onScroll(PointerEventData& data) {
    if (!content_) return;
    ensureLayoutHasRebuilt();
    updateBounds();
    // A wheel turned away from the user shows what lies above: the content moves down.
    Vector2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    if (vertical_ && !horizontal_) {
        // With one scrolling axis, the stronger wheel direction drives it, so a sideways wheel can
        // still scroll a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    // Lasts until the end of the next step, where it makes the elastic return three times slower.
    scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Other movement types may pass the edge here; step pulls elastic content back.
    if (movementType_ == MovementType::Clamped) position += calculateOffset(position - content_->anchoredPosition());
    setContentAnchoredPosition(position);
    data.used = true;
}

void ScrollRect::step(float deltaTime) {
    RectTransform* content = content_.get();
    if (!content) return;
    ensureLayoutHasRebuilt();
    updateBounds();
    Vector2 offset = calculateOffset(Vector2::zero);
    if (deltaTime > 0.0f) {
        // During a drag the pointer alone sets the position, so neither spring nor glide runs.
        if (!dragging_ && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
            Vector2 position = content->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType_ == MovementType::Elastic && offset[axis] != 0.0f) {
                    float speed = velocity_[axis];
                    const float smoothTime = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                    // The spring starts from the current velocity, so a glide that runs over the
                    // edge turns back without a jolt.
                    position[axis] = smoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime, deltaTime);
                    if (std::abs(speed) < 1.0f) speed = 0.0f;
                    velocity_[axis] = speed;
                } else if (inertia_) {
                    // decelerationRate_ is the share of velocity left after one second, which
                    // makes the slowdown independent of frame rate: a rate of 0.25 over 0.5 s
                    // halves it.
                    velocity_[axis] *= std::pow(decelerationRate_, deltaTime);
                    // Decay alone would never reach zero, so slow motion is cut off.
                    if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                    position[axis] += velocity_[axis] * deltaTime;
                } else {
                    velocity_[axis] = 0.0f;
                }
            }
            if (movementType_ == MovementType::Clamped) position += calculateOffset(position - content->anchoredPosition());
            setContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            const Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / deltaTime;
            // Smooths the release speed over several frames: 0.02 s blends in 20 percent of the
            // new value, and 0.1 s or more replaces the old one. prevPosition_ must still hold the
            // last step's position here.
            velocity_ = Vector2::LerpUnclamped(velocity_, newVelocity, std::min(deltaTime * 10.0f, 1.0f));
        }
    }
    if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ || content->anchoredPosition() != prevPosition_) {
        onValueChanged_.invoke(normalizedPosition());
        // Stored after the listeners run, so a move one of them makes is included.
        prevPosition_ = content->anchoredPosition();
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
    }
    scrolling_ = false;
}

// Unscaled time keeps scrolling independent of the time scale.
void ScrollRect::lateUpdate() { step(Clock::main().unscaledDeltaTime()); }

void ScrollRect::onDisable() {
    // Without this, a drag cut short by disabling would still count as active when the node is
    // shown again.
    dragging_ = false;
    velocity_ = Vector2::zero;
}

Vector2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::setNormalizedPosition(Vector2 position) {
    setNormalizedPosition(position.x, 0);
    setNormalizedPosition(position.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() {
    updateBounds();
    const float hidden = contentBounds_.size().x - viewBounds_.size().x;
    // With nothing hidden there is no range to divide by, so the result is just one end or the
    // other.
    if (hidden <= 0.0f || Mathf::Approximately(contentBounds_.size().x, viewBounds_.size().x))
        return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
    // 0 means the left edges meet and 1 the right edges. For a view of 0..100 and content of
    // -50..150, 100 is hidden and the result is 0.5.
    return (viewBounds_.min.x - contentBounds_.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() {
    updateBounds();
    const float hidden = contentBounds_.size().y - viewBounds_.size().y;
    if (hidden <= 0.0f || Mathf::Approximately(contentBounds_.size().y, viewBounds_.size().y))
        return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
    // Measured from the bottom, so 1 shows the top of the content.
    return (viewBounds_.min.y - contentBounds_.min.y) / hidden;
}

void ScrollRect::setNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.get();
    if (!content) return;
    ensureLayoutHasRebuilt();
    updateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // The reverse of the getters: with a view of 0..100, 100 hidden and a value of 0.25, the
    // content's min belongs at -25. The value is not limited to 0..1.
    const float wantedMin = viewBounds_.min[axis] - value * hidden;
    Vector2 position = content->anchoredPosition();
    // Shifts the position by as much as the min edge has to move.
    const float wanted = position[axis] + wantedMin - contentBounds_.min[axis];
    if (std::abs(position[axis] - wanted) > 0.01f) {
        position[axis] = wanted;
        content->setAnchoredPosition(position);
        // Otherwise a running glide would carry the content away from the requested place.
        velocity_[axis] = 0.0f;
        updateBounds();
    }
}

void ScrollRect::remapReferences(const CloneMap& map) {
    map.remap(content_);
    map.remap(viewport_);
}

}  // namespace morvane
