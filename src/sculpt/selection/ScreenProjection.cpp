/*
 * Copies what the per-vertex projection needs, so later calls read neither camera nor node.
 */
#include "sculpt/selection/ScreenProjection.h"

#include "platform/gfx/Camera.h"
#include "platform/scene/Node.h"

namespace morvane {

ScreenProjection ScreenProjection::of(const Camera& camera, const Transform& node) {
    ScreenProjection p;
    p.objectToWorld = node.localToWorldMatrix();
    p.worldToObject = node.worldToLocalMatrix();
    // Products apply right to left: object to world, then view, then clip.
    p.objectToView = camera.worldToCameraMatrix() * p.objectToWorld;
    p.objectToClip = camera.projectionMatrix() * p.objectToView;
    p.objectRotation = node.rotation();
    p.cameraForward = camera.node().transform().forward();
    p.pixels = camera.pixelRect();
    return p;
}

bool ScreenProjection::backFacing(Vector3 localNormal) const {
    // A normal exactly edge-on gives 0 and counts as facing the camera.
    return Vector3::Dot(objectRotation * localNormal, cameraForward) > 0.0f;
}

}  // namespace morvane
