#pragma once
// Where the viewport camera sits under its pivot for a dolly distance, and its clip planes. The
// camera stays local to the pivot, so orbiting and panning the pivot carry it along.
//
// Perspective: local z = zoom. Orthographic: local z = zoom x orthoScale (the distance then
// only keeps the scene in front of the camera) and half height |zoom / orthoScale|. Local x and
// y are kept. The near plane follows the distance (1 / 100 of it, at least 0.01) and the far
// plane stays 10^5 near planes away. With 24-bit depth a depth step at the pivot is then about
// 6e-6 of the distance, so a surface drawn 0.001 in front of another still wins the depth test
// out to a distance of about 150 (a fixed near plane of 0.01 loses it beyond about 13). The
// orthographic near plane is 0: its depth is linear.

namespace morvane {

class Camera;

struct CameraPlacement {
    static constexpr float kNearPerUnit = 0.01f;
    static constexpr float kMinNear = 0.01f;
    static constexpr float kFarPerNear = 1.0e5f;

    /// Places `camera`'s node (a child of the pivot) and sets its clip planes and orthographic
    /// size for `zoom` (0 or negative) in the camera's current projection.
    static void apply(Camera& camera, float zoom, float orthoScale);
    /// The perspective near plane for a dolly distance.
    static float nearPlane(float zoom);
};

}  // namespace morvane
