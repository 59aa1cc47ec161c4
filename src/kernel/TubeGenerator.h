#pragma once
// Tube sweep: a planar section polygon carried along a path of points on rotation-minimising
// frames. Vertices: ring after ring (section.size() per ring, one ring per path point, seam
// shared), then the start cap centre and the end cap centre when capped. Normals are the section's
// own vertex normals carried along (radial for a circle); uvs are (segment / n, ring / (rings - 1)).
// Wound outwards whichever way the section polygon turns. O(path x section).

#include <span>
#include <vector>

#include "kernel/DMesh3.h"
#include "kernel/Vector2d.h"

namespace morvane {

struct TubeSettings {
  bool closedLoop = false;  // join the last ring to the first (no caps then)
  bool capped = true;       // fan each open end to a centre vertex on the path
};

struct TubeMesh {
  DMesh3 mesh;
  int startCapVertex = -1;  // -1 without caps
  int endCapVertex = -1;
};

// Regular polygon of radius r with the given vertex count, counter-clockwise, first vertex at
// angle phase (radians). Refuses fewer than 3 vertices or a radius that is not positive and finite.
KernelResult<std::vector<Vector2d>> circlePolygon(double radius, int segments, double phase = 0);

// Refuses a path of fewer than 2 points (3 for a closed loop), a section of fewer than 3 points,
// non-finite input, or an output past kMaxMeshElements. Repeated path points keep the previous
// frame.
KernelResult<TubeMesh> generateTube(std::span<const Vector3d> path, std::span<const Vector2d> section,
                                    const TubeSettings& settings = {});

}  // namespace morvane
