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
    /// Inline: it runs once per vertex.
    std::optional<Vector2> toScreen(Vector3 local) const {
        const Matrix4x4& v = objectToView;
        const float depth = -(v(2, 0) * local.x + v(2, 1) * local.y + v(2, 2) * local.z + v(2, 3));
        const Matrix4x4& c = objectToClip;
        const float w = c(3, 0) * local.x + c(3, 1) * local.y + c(3, 2) * local.z + c(3, 3);
        if (!(depth > 0.0f) || !(w > 0.0f)) return std::nullopt;
        const float x = c(0, 0) * local.x + c(0, 1) * local.y + c(0, 2) * local.z + c(0, 3);
        const float y = c(1, 0) * local.x + c(1, 1) * local.y + c(1, 2) * local.z + c(1, 3);
        return Vector2(pixels.x + (x / w + 1.0f) * 0.5f * pixels.width, pixels.y + (y / w + 1.0f) * 0.5f * pixels.height);
    }
    /// The normal, turned by the object's rotation, points away from the camera.
    bool backFacing(Vector3 localNormal) const;
};

}  // namespace morvane
