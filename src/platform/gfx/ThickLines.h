#pragma once
// Lines of a given width drawn as camera-facing quads (GL lines are one pixel wide on most
// drivers). Each segment becomes its own quad: p1 - o, p1 + o, p2 + o, p2 - o, where o is half
// the width along the normalised cross product of the view direction and the segment.

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"

#include <span>

namespace morvane {

class Camera;
class Mesh;

// Fills `mesh` with one quad per segment: points (0, 1), (2, 3), ... in world space, `width` in
// world units, coloured by the mesh's vertex colours. An odd last point is ignored.
void buildThickLines(Mesh& mesh, std::span<const Vector3> segmentPoints, float width, const Color& color,
                     const Camera& camera);

}  // namespace morvane
