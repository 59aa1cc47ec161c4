/*
 * Stores a node's placement as local position, rotation and scale, and derives the world matrix
 * and world rotation from them on demand. Setters write local values and call invalidate, which
 * marks the subtree dirty; readers go through refresh, which recomputes from the parent chain.
 * World setters first convert their input into the parent's space. The parent is looked up through
 * the node each time, so none is stored here.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/Node.h"

namespace morvane {

namespace {

/// Scale left in `m` once `rotation` is taken out (exact when m = R * S without skew).
Vector3 scaleWithout(const Quaternion& rotation, const Matrix4x4& m) {
    // Undoing the rotation leaves the scale on the diagonal, which is all that is read; any skew
    // off the diagonal is dropped.
    const Matrix4x4 s = Matrix4x4::Rotate(Quaternion::Inverse(rotation)) * m;
    return {s(0, 0), s(1, 1), s(2, 2)};
}

}  // namespace

Transform* Transform::parent() const {
    Node* p = node_->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::setLocalPosition(Vector3 p) {
    localPosition_ = p;
    invalidate();
}

void Transform::setLocalRotation(const Quaternion& q) {
    // Keeps the stored rotation at unit length, so that it adds no scale to the matrix.
    localRotation_ = q.normalized();
    invalidate();
}

void Transform::setLocalScale(Vector3 s) {
    localScale_ = s;
    invalidate();
}

// Sets both values with a single invalidate, which saves a second walk over the subtree.
void Transform::setLocalPositionAndRotation(Vector3 p, const Quaternion& q) {
    localPosition_ = p;
    localRotation_ = q.normalized();
    invalidate();
}

Vector3 Transform::position() const { return localToWorldMatrix().GetColumn(3).xyz(); }

Quaternion Transform::rotation() const {
    refresh();
    return worldRotation_;
}

void Transform::setPosition(Vector3 p) {
    const Transform* up = parent();
    // With an unrotated, unscaled parent at (10, 0, 0), the world point (12, 0, 0) is stored as
    // (2, 0, 0).
    setLocalPosition(up ? up->worldToLocalMatrix().MultiplyPoint3x4(p) : p);
}

void Transform::setRotation(const Quaternion& q) {
    const Transform* up = parent();
    // Takes the parent's turn off: a world turn of 120 degrees about y under a parent turned 90
    // about y is stored as 30.
    setLocalRotation(up ? Quaternion::Inverse(up->rotation()) * q : q);
}

void Transform::setPositionAndRotation(Vector3 p, const Quaternion& q) {
    setRotation(q);
    setPosition(p);
}

Vector3 Transform::lossyScale() const { return scaleWithout(rotation(), localToWorldMatrix()); }

void Transform::setForward(Vector3 direction) { setRotation(Quaternion::LookRotation(direction, Vector3::up)); }

const Matrix4x4& Transform::localToWorldMatrix() const {
    refresh();
    return localToWorld_;
}

// Inverted anew on each call, not cached; keep the result when converting many points.
Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::TransformDirection(Vector3 d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
Vector3 Transform::TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

void Transform::Translate(Vector3 offset, Space space) {
    // In Self space the offset is turned by the rotation but not scaled, so its length stays in
    // world units.
    setPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    const Quaternion q = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the node's own axes, on the left about the world's.
    if (space == Space::Self) setLocalRotation(localRotation_ * q);
    else setRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    if (space == Space::Self) setLocalRotation(localRotation_ * q);
    else setRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Swings the arm from the pivot: turning (3, 0, 0) by 180 degrees about y around (1, 0, 0)
    // gives (-1, 0, 0).
    const Vector3 p = point + q * (position() - point);
    setRotation(q * rotation());
    setPosition(p);
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    const Vector3 d = target - position();
    // A target within about a millionth of a unit gives no usable direction, so the rotation stays
    // as it is.
    if (d.sqrMagnitude() > 1e-12f) setRotation(Quaternion::LookRotation(d, worldUp));
}

void Transform::copyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    invalidate();
}

void Transform::placeWorld(const Matrix4x4& world, const Quaternion& worldRotation) {
    const Transform* up = parent();
    const Matrix4x4 local = up ? up->worldToLocalMatrix() * world : world;
    localPosition_ = local.GetColumn(3).xyz();
    localRotation_ = (up ? Quaternion::Inverse(up->rotation()) * worldRotation : worldRotation).normalized();
    // Needs the new local rotation assigned just above, since the scale is what remains of the
    // local matrix without it.
    localScale_ = scaleWithout(localRotation_, local);
    invalidate();
}

void Transform::invalidate() {
    dirty_ = true;
    hasChanged_ = true;
    // Does not stop at a child that is already dirty, so each change sets hasChanged_ throughout
    // the subtree.
    for (const auto& child : node_->children()) child->transform().invalidate();
}

void Transform::refresh() const {
    if (!dirty_) return;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (const Transform* up = parent()) {
        // Reading the parent's matrix refreshes it first, so a dirty chain is recomputed from the
        // top down.
        localToWorld_ = up->localToWorldMatrix() * local;
        // Built from rotations alone, so the scales of ancestors never enter it.
        worldRotation_ = (up->rotation() * localRotation_).normalized();
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

}  // namespace morvane
