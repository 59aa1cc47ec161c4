#include "sculpt/selection/ScreenProjection.h"

#include "platform/base/Vector4.h"
#include "platform/gfx/Camera.h"
#include "platform/scene/Node.h"

namespace morvane {

ScreenProjection ScreenProjection::of(const Camera& camera, const Transform& node) {
    ScreenProjection p;
    p.objectToWorld = node.localToWorldMatrix();
    p.worldToObject = node.worldToLocalMatrix();
    p.objectToView = camera.worldToCameraMatrix() * p.objectToWorld;
    p.objectToClip = camera.projectionMatrix() * p.objectToView;
    p.objectRotation = node.rotation();
    p.cameraForward = camera.node().transform().forward();
    p.pixels = camera.pixelRect();
    return p;
}

std::optional<Vector2> ScreenProjection::toScreen(Vector3 local) const {
    const Matrix4x4& v = objectToView;
    const float depth = -(v(2, 0) * local.x + v(2, 1) * local.y + v(2, 2) * local.z + v(2, 3));
    if (!(depth > 0.0f)) return std::nullopt;
    const Vector4 clip = objectToClip * Vector4(local, 1.0f);
    if (!(clip.w > 0.0f)) return std::nullopt;
    return Vector2(pixels.x + (clip.x / clip.w + 1.0f) * 0.5f * pixels.width,
                   pixels.y + (clip.y / clip.w + 1.0f) * 0.5f * pixels.height);
}

bool ScreenProjection::backFacing(Vector3 localNormal) const {
    return Vector3::Dot(objectRotation * localNormal, cameraForward) > 0.0f;
}

}  // namespace morvane
