/*
 * Derives the camera's local z, orthographic size and clip planes from one dolly distance and
 * writes them straight into the camera, so callers run it again after changing distance or
 * projection.
 */
#include "viewport/CameraPlacement.h"

#include "platform/gfx/Camera.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace morvane {

float CameraPlacement::nearPlane(float zoom) { return std::max(std::fabs(zoom) * kNearPerUnit, kMinNear); }

void CameraPlacement::apply(Camera& camera, float zoom, float orthoScale) {
    assert(orthoScale > 0.0f);
    Transform& transform = camera.transform();
    Vector3 local = transform.localPosition();
    // At zoom -28 and scale 2 the orthographic camera stands at -56 with half height 14.
    local.z = camera.orthographic ? zoom * orthoScale : zoom;
    transform.setLocalPosition(local);
    // Never 0, which would give no projection at all (the camera at the pivot).
    camera.orthographicSize = std::max(std::fabs(zoom / orthoScale), kMinNear);
    // Needed in both projections: the far plane scales from it even when the near plane is 0,
    // giving 28000 at zoom -28.
    const float nearPerspective = nearPlane(zoom);
    camera.nearClipPlane = camera.orthographic ? 0.0f : nearPerspective;
    camera.farClipPlane = nearPerspective * kFarPerNear;
}

}  // namespace morvane
