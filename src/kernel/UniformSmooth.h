#pragma once
// Iterative uniform (umbrella) Laplacian smoothing: each round moves every chosen vertex to
// (1 - alpha) * p + alpha * (mean of its edge neighbours), all from the previous round's positions
// (so the result does not depend on order or threads). Rounds run in parallel over vertices.
// O(rounds x edges).

#include <cstdint>
#include <span>

#include "kernel/DMesh3.h"

namespace morvane {

struct UniformSmoothSettings {
  double alpha = 0.5;
  int rounds = 10;
  bool fixBoundary = false;               // leave boundary and non-manifold vertices where they are
  std::span<const std::int32_t> vertices; // empty: every live vertex
};

// Refuses alpha outside 0..1, negative rounds, an id that is not a live vertex, or rounds x
// vertices past kMaxIterativeWork.
KernelStatus smoothUniform(DMesh3& mesh, const UniformSmoothSettings& settings = {});

}  // namespace morvane
