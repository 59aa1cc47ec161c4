#pragma once

#include "platform/base/Matrix4x4.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"

namespace morvane {

class Node;

/// Which axes a rotation or translation is given in.
enum class Space { Self, World };

/// Placement of a node relative to its parent: local position, rotation and scale, applied as
/// scale, then rotation, then translation. World values go through the parent chain and are
/// cached until a placement up the chain changes. Every Node owns exactly one Transform; the
/// hierarchy itself (parent, children, sibling order) lives on Node.
class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Node& node() const { return *node_; }
    /// The parent node's transform, or nullptr for a root.
    Transform* parent() const;

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    void setLocalPosition(Vector3 p);
    /// The rotation is normalised.
    void setLocalRotation(const Quaternion& q);
    void setLocalScale(Vector3 s);
    void setLocalPositionAndRotation(Vector3 p, const Quaternion& q);
    /// Local rotation as Euler degrees in [0, 360).
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    Quaternion rotation() const;
    void setPosition(Vector3 p);
    void setRotation(const Quaternion& q);
    void setPositionAndRotation(Vector3 p, const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::Euler(degrees)); }
    /// World scale read from the world matrix with the world rotation taken out; exact only
    /// without skew (a rotated child of a non-uniformly scaled parent has skew).
    Vector3 lossyScale() const;

    /// World directions of the local +Z, +Y and +X axes.
    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 right() const { return rotation() * Vector3::right; }
    /// Turns the node so that +Z points along `direction` (world up kept as close as possible).
    void setForward(Vector3 direction);

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    /// Local point to world point (scale, rotation, translation).
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    /// Local direction to world direction: rotation only, length kept.
    Vector3 TransformDirection(Vector3 d) const;
    Vector3 InverseTransformDirection(Vector3 d) const;
    /// Local vector to world vector: rotation and scale, no translation.
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;

    /// Moves by `offset`, given in local axes (Self) or world axes (World).
    void Translate(Vector3 offset, Space space = Space::Self);
    /// Rotates by Euler degrees about the local axes (Self: q = q * e) or world axes (World).
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    /// Rotates by `degrees` about `axis`, given in local or world axes.
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    /// Rotates position and orientation about a world axis through a world point.
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    /// Turns +Z towards the world point, +Y as close to worldUp as possible.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::up);

    /// Set whenever this placement or one up the chain changes; cleared only by its readers.
    bool hasChanged() const { return hasChanged_; }
    void setHasChanged(bool changed) { hasChanged_ = changed; }

private:
    friend class Node;
    explicit Transform(Node& node) : node_(&node) {}
    void copyLocalFrom(const Transform& other);
    /// Sets the local values that give this world matrix and rotation under the current parent.
    void placeWorld(const Matrix4x4& world, const Quaternion& worldRotation);
    /// Marks the cached world values of this transform and all below as stale.
    void invalidate();
    void refresh() const;

    Node* node_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    mutable Matrix4x4 localToWorld_ = Matrix4x4::identity;
    mutable Quaternion worldRotation_;
    mutable bool dirty_ = true;
    bool hasChanged_ = true;
};

}  // namespace morvane
