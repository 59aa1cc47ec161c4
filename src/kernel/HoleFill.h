#pragma once
// Smoothed hole filling: finds the mesh's boundary loops, takes the one with the most vertices
// (the first found among equals), triangulates it (a 2-D constrained Delaunay triangulation when
// the loop is nearly flat, else CGAL's minimal-weight triangulation over a Delaunay search space),
// remeshes the patch towards the target edge length with the loop held fixed, and optionally fairs
// it (bi-Laplacian, tangent-continuous with the surrounding surface).
// The input's vertices and triangles stay as they are, in their order; the patch is appended. New
// vertices get the mean colour and mean uv of the loop; normals, when the mesh has them, are
// recomputed for the loop and the patch.
// Cost: the triangulation is about cubic in the loop length (a loop of more than kMaxCubicHoleLoop
// vertices is only tried on the Delaunay search space); fairing solves one sparse system over the
// patch.

#include <cstdint>

#include "kernel/DMesh3.h"
#include "kernel/KernelResult.h"

namespace morvane {

inline constexpr int kMaxCubicHoleLoop = 400;
// Patch triangles one fill may make.
inline constexpr std::int64_t kMaxHolePatchTriangles = std::int64_t{1} << 22;

struct HoleFillSettings {
  // Above 0. Never below 3/4 of the loop's longest edge in effect: the loop's edges are kept, and
  // much longer fixed edges would make the patch's refinement run away.
  double targetEdgeLength = 0;
  bool smooth = true;
  int remeshPasses = 3;
  std::int64_t triangleBudget = kMaxHolePatchTriangles;
};

struct HoleFillResult {
  DMesh3 mesh;  // compact: the input's elements first, then the patch
  int loopVertexCount = 0;
  int newVertexCount = 0;
  int newTriangleCount = 0;
  bool smoothed = false;  // false when smoothing was off or its solver found no solution
};

// OperationFailed when the mesh has no boundary loop or the loop cannot be triangulated;
// InvalidArgument for an edge length of zero or below or a negative pass count; BudgetExceeded when
// the patch would hold more triangles than the budget.
KernelResult<HoleFillResult> fillLargestHole(const DMesh3& mesh, const HoleFillSettings& settings);

}  // namespace morvane
