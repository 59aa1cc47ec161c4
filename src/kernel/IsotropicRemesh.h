#pragma once
// Isotropic remeshing towards a target edge length (CGAL's split / collapse / flip / tangential
// relaxation passes), with optional uniform Laplacian smoothing and optional projection of every
// pass back onto the source surface. Boundary vertices stay where they are; boundary edges may be
// split or collapsed along the boundary. Colours and uvs are re-sampled from the source by closest
// point (AttributeTransfer.h); normals, when the source has them, are recomputed.
// Cost per pass: O(n log n) in the output size, serial apart from smoothing and projection, which
// run in parallel over vertices.

#include <cstdint>

#include "kernel/DMesh3.h"
#include "kernel/KernelLimits.h"
#include "kernel/KernelResult.h"

namespace morvane {

struct RemeshSettings {
  double targetEdgeLength = 0;  // must be above 0
  int maxPasses = 10;
  // Stop after the first pass that split, collapsed or flipped no edge.
  bool stopWhenUnchanged = true;
  // Move every vertex back onto the closest point of the source after each pass.
  bool projectToSource = false;
  // Uniform Laplacian smoothing after each pass: each interior vertex moves smoothSpeed (0..1) of
  // the way to the centroid of its neighbours.
  bool smooth = false;
  double smoothSpeed = 0.5;
  // Refused when the source's area at the target edge length would give more triangles.
  std::int64_t triangleBudget = kMaxMeshElements;
};

struct RemeshResult {
  DMesh3 mesh;     // compact
  int passes = 0;  // passes run
};

// Refuses an edge length of zero or below (or not finite), a pass count below 0, a smoothing speed
// outside 0..1, a source without triangles, and an output or work estimate past the budgets.
KernelResult<RemeshResult> isotropicRemesh(const DMesh3& source, const RemeshSettings& settings);

}  // namespace morvane
