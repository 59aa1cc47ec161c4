#pragma once
// The mirror and radial copies of a brush point in the object frame. A mirror reflects through
// the plane of normal n through the object's pivot, or through the world origin in world mode
// (the pivot's world position P then adds -2 (n.P) n). Radial copy i of K turns the point by
// Euler(n x 360 / K x i), which for an axis n is a turn of 360 / K x i degrees about it.

#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"

#include <vector>

namespace morvane {

/// The turn of radial copy i of `count`.
Quaternion radialTurn(Vector3 n, int i, int count);

/// The copies of point p: `copies` points, [0] = p. With `radial` copy i is radialTurn(n, i,
/// copies) * p; otherwise (two copies) [1] is the mirror, through the world origin when
/// `worldMode` (pivot at `pivot`).
std::vector<Vector3> symmetryCopies(Vector3 p, Vector3 n, int copies, bool radial, bool worldMode, Vector3 pivot);

}  // namespace morvane
