#pragma once
// The viewport camera's view of one object, copied on the main thread so that worker threads can
// project the object's vertices: a point of the object's own frame goes through the object's node
// (position, rotation, scale) and the camera to screen pixels (origin bottom-left, y up), as
// Camera::worldToScreenPoint gives them. A point on or behind the camera has no screen position:
// its projection would land mirrored, inside shapes drawn in front.

#include "platform/base/Matrix4x4.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

#include <optional>

namespace morvane {

class Camera;
class Transform;

struct ScreenProjection {
    /// Object frame to clip space, and to the camera's view space (GL convention, -z forward).
    Matrix4x4 objectToClip;
    Matrix4x4 objectToView;
    Matrix4x4 objectToWorld;
    Matrix4x4 worldToObject;
    Quaternion objectRotation;
    Vector3 cameraForward;
    /// The camera's pixel rectangle.
    Rect pixels;

    static ScreenProjection of(const Camera& camera, const Transform& node);

    /// Screen pixels of an object-frame point; none when it is not in front of the camera.
    std::optional<Vector2> toScreen(Vector3 local) const;
    /// The normal, turned by the object's rotation, points away from the camera.
    bool backFacing(Vector3 localNormal) const;
};

}  // namespace morvane
