#pragma once
// A scroll view: dragging or the wheel moves the content rectangle inside the viewport (give the
// viewport a RectMask2D to clip it). Movement is unrestricted, elastic (the content may be
// pulled past its edges and springs back) or clamped, switchable at run time; after a drag the
// content glides on and slows down (inertia). Horizontal and vertical scrolling can each be
// switched off. The content scrolls only where it is larger than the viewport.

#include "platform/base/Vector2.h"
#include "platform/canvas/EventInterfaces.h"
#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class RectTransform;

class ScrollRect final : public Cloneable<ScrollRect>,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* content);
    /// The visible area; its own rectangle when none is set.
    RectTransform* viewport() const { return viewport_.get(); }
    void setViewport(RectTransform* viewport);
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void setMovementType(MovementType type) { movementType_ = type; }
    /// Spring time of the elastic movement in seconds.
    float elasticity() const { return elasticity_; }
    void setElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    /// Share of the glide speed left after one second.
    float decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(float rate) { decelerationRate_ = rate; }
    /// Layout units per wheel step.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void setScrollSensitivity(float units) { scrollSensitivity_ = units; }

    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 velocity) { velocity_ = velocity; }
    bool dragging() const { return dragging_; }

    /// 0 at the left / bottom, 1 at the right / top of the content.
    Vector2 normalizedPosition();
    void setNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void setVerticalNormalizedPosition(float value) { setNormalizedPosition(value, 1); }

    UiEvent<Vector2>& onValueChanged() { return onValueChanged_; }

    void onInitializePotentialDrag(PointerEventData& data) override;
    void onBeginDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onEndDrag(PointerEventData& data) override;
    void onScroll(PointerEventData& data) override;

    /// Springs back, glides and reports changes for a frame of `deltaTime` seconds (lateUpdate
    /// calls it with the frame's real time).
    void step(float deltaTime);

    void remapReferences(const CloneMap& map) override;

protected:
    void awake() override { onDisable(); }  // a copy of a moving view starts at rest
    void lateUpdate() override;
    void onDisable() override;

private:
    struct Bounds2 {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) * 0.5f; }
        bool operator==(const Bounds2&) const = default;
    };

    RectTransform& viewRect() const;
    void updateBounds();
    Bounds2 contentBoundsInView() const;
    void adjustBounds(Vector2& contentSize, Vector2& contentCenter) const;
    Vector2 calculateOffset(Vector2 delta) const;
    void setContentAnchoredPosition(Vector2 position);
    void setNormalizedPosition(float value, int axis);
    void ensureLayoutHasRebuilt() const;

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 40.0f;
    UiEvent<Vector2> onValueChanged_;

    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Bounds2 viewBounds_;
    Bounds2 contentBounds_;
    Vector2 prevPosition_;
    Bounds2 prevViewBounds_;
    Bounds2 prevContentBounds_;
};

}  // namespace morvane
