/*
 * Computes where a UI rectangle sits inside its parent and keeps the Transform's local position in
 * step with the anchor values. The placement setters bump a shared change counter, store their
 * values and refresh; those that can alter rect() refresh the whole subtree, because children are
 * placed against it. written_ links the two sides: when the Transform's local x and y differ from
 * it, the node was moved directly, and that move becomes the new anchored position before anything
 * is written back.
 */
#include "platform/canvas/RectTransform.h"

#include "platform/base/Quaternion.h"
#include "platform/canvas/LayoutRebuilder.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"

#include <vector>

namespace morvane {

namespace {

Vector2 xy(Vector3 v) { return {v.x, v.y}; }

}  // namespace

Vector2 RectTransform::anchoredPosition() const {
    const Vector2 local = xy(transform().localPosition());
    // A getter that may update the mutable cache: a direct move is converted once, and written_
    // then marks it as handled.
    if (local != written_) {
        anchoredPosition_ = local - anchorReference();
        written_ = local;
    }
    return anchoredPosition_;
}

void RectTransform::setAnchorMin(Vector2 anchor) { setAnchors(anchor, anchorMax_); }
void RectTransform::setAnchorMax(Vector2 anchor) { setAnchors(anchorMin_, anchor); }

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    ++changes_;
    anchoredPosition();  // reads back a direct move against the old anchors first
    anchorMin_ = min;
    anchorMax_ = max;
    refreshSubtree();
}

void RectTransform::setPivot(Vector2 pivot) {
    ++changes_;
    // The reference point depends on the pivot when the anchors are apart, so a direct move must
    // be converted with the old pivot.
    anchoredPosition();
    pivot_ = pivot;
    refreshSubtree();
}

void RectTransform::setAnchoredPosition(Vector2 position) {
    ++changes_;
    anchoredPosition_ = position;
    // Marks the current local position as already seen. Otherwise refresh() would take an earlier
    // direct move for the newer value and overwrite the position just set.
    written_ = xy(transform().localPosition());
    // Children need no refresh here, since rect() depends on size and pivot but not on position.
    refresh();
}

void RectTransform::setSizeDelta(Vector2 sizeDelta) {
    ++changes_;
    anchoredPosition();
    sizeDelta_ = sizeDelta;
    refreshSubtree();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2::one - pivot_); }

void RectTransform::setOffsetMin(Vector2 offset) {
    ++changes_;
    const Vector2 change = offset - offsetMin();
    // Moves the lower-left corner while the opposite one stays. With pivot 0.5 and a change of 10,
    // the position gains 5 and the size loses 10, so offsetMax changes by 5 - 5 = 0.
    anchoredPosition_ += change * (Vector2::one - pivot_);
    sizeDelta_ -= change;
    refreshSubtree();
}

void RectTransform::setOffsetMax(Vector2 offset) {
    ++changes_;
    const Vector2 change = offset - offsetMax();
    anchoredPosition_ += change * pivot_;
    sizeDelta_ += change;
    refreshSubtree();
}

float RectTransform::rotation() const { return transform().localEulerAngles().z; }
void RectTransform::setRotation(float degrees) { transform().setLocalRotation(Quaternion::Euler(0.0f, 0.0f, degrees)); }
Vector2 RectTransform::scale() const { return xy(transform().localScale()); }
void RectTransform::setScale(Vector2 scale) { transform().setLocalScale({scale.x, scale.y, 1.0f}); }

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 delta = sizeDelta_;
    // sizeDelta is what the anchors do not already supply: for a size of 300 in a parent of 400
    // with anchors 0 and 1, it is -100.
    delta[i] = size - parentRectOrZero().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    setSizeDelta(delta);
}

void RectTransform::setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    ++changes_;
    const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool end = edge == RectEdge::Top || edge == RectEdge::Right;
    // Only one axis is replaced below, so a direct move on the other axis has to be read back
    // first.
    anchoredPosition();
    anchorMin_[axis] = end ? 1.0f : 0.0f;
    anchorMax_[axis] = anchorMin_[axis];
    sizeDelta_[axis] = size;
    // The position is that of the pivot, measured from the edge. With inset 10, size 100 and pivot
    // 0.5 it is 60 from the left or bottom edge and -60 from the right or top.
    anchoredPosition_[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    refreshSubtree();
}

Rect RectTransform::rect() const { return rectIn(parentRectOrZero()); }

Rect RectTransform::rectIn(const Rect& parent) const {
    const Vector2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::localCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    // Parents' Transforms may be out of date too, so the chain is refreshed before any corner goes
    // to world space.
    const_cast<RectTransform*>(this)->refreshFromRoot();
    std::array<Vector3, 4> corners = localCorners();
    const Transform& t = transform();
    for (Vector3& corner : corners) corner = t.TransformPoint(corner);
    return corners;
}

RectTransform* RectTransform::parentRect() const {
    Node* parent = node().parent();
    return parent ? parent->getComponent<RectTransform>() : nullptr;
}

void RectTransform::refresh() { refreshIn(parentRectOrZero()); }

void RectTransform::refreshIn(const Rect& parent) {
    const Vector2 reference = anchorReferenceIn(parent);
    Transform& t = transform();
    // The z value is kept as it is; anchors govern only x and y.
    const Vector3 local = t.localPosition();
    // A direct move of the Transform is read back as the new anchored position first.
    if (xy(local) != written_) anchoredPosition_ = xy(local) - reference;
    const Vector2 want = reference + anchoredPosition_;
    if (local.x != want.x || local.y != want.y) t.setLocalPosition({want.x, want.y, local.z});
    written_ = xy(t.localPosition());
}

void RectTransform::refreshFromRoot() {
    std::vector<RectTransform*> chain;
    // The chain ends at the first parent without a RectTransform. It is walked in reverse because
    // a child's place relies on its parent's.
    for (RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->refresh();
}

void RectTransform::refreshSubtree() { refreshSubtreeIn(parentRectOrZero()); }

void RectTransform::refreshSubtreeIn(const Rect& parent) {
    refreshIn(parent);
    // Passing the rectangle down spares each child the climb to the root that rect() makes. A
    // child without a RectTransform ends its branch.
    const Rect own = rectIn(parent);
    for (const auto& child : node().children())
        if (auto* rt = child->getComponent<RectTransform>()) rt->refreshSubtreeIn(own);
}

bool RectTransform::changedSinceNoted(Vector2 size) const {
    return size != notedSize_ || node().parent() != notedParent_.get();
}

void RectTransform::noteCurrentState(Vector2 size) {
    notedSize_ = size;
    notedParent_ = NodeHandle(node().parent());
}

void RectTransform::remapReferences(const CloneMap& map) { map.remap(notedParent_); }

void RectTransform::onEnable() {
    ++changes_;
    LayoutRebuilder::markLayoutForRebuild(*this);
}

void RectTransform::onDisable() {
    ++changes_;
    LayoutRebuilder::markLayoutForRebuild(*this);
}

void RectTransform::onTransformParentChanged() { ++changes_; }

Vector2 RectTransform::anchorReferenceIn(const Rect& parent) const {
    // With anchors 0 and 1 and pivot 0.5 the anchor is 0.5, so a parent spanning -200..200 gives a
    // reference of 0.
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent.position() + parent.size() * anchor;
}

Rect RectTransform::parentRectOrZero() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect() : Rect::zero;
}

}  // namespace morvane
