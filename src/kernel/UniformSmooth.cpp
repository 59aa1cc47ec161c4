/*
 * Smooths a mesh in place by pulling the chosen vertices towards the mean of their neighbours.
 * Arguments and the work budget are checked first, so a refused call leaves the mesh untouched.
 * The edges are then flattened into one neighbour array with per-vertex offsets, and the rounds
 * run on two position buffers that trade places. The mesh is written only after the last round.
 */
#include "kernel/UniformSmooth.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kernel/KernelLimits.h"
#include "kernel/MeshTopology.h"

namespace morvane {

KernelStatus smoothUniform(DMesh3& mesh, const UniformSmoothSettings& settings) {
  // Written as a negated test so that a NaN alpha, which fails the comparisons, is refused too.
  if (!(settings.alpha >= 0 && settings.alpha <= 1)) {
    return kernelError(KernelErrorCode::InvalidArgument, "smoothing alpha must be within 0..1");
  }
  if (settings.rounds < 0) return kernelError(KernelErrorCode::InvalidArgument, "smoothing rounds must be 0 or more");
  for (int v : settings.vertices) {
    if (!mesh.isVertex(v)) return kernelError(KernelErrorCode::IndexOutOfRange, "smoothing names vertex " + std::to_string(v));
  }
  const std::int64_t chosen = settings.vertices.empty() ? mesh.vertexCount() : std::int64_t(settings.vertices.size());
  // A vertex listed twice counts twice here, though it is smoothed once.
  if (std::int64_t(settings.rounds) * chosen > kMaxIterativeWork) {
    return kernelError(KernelErrorCode::BudgetExceeded, "too many smoothing rounds for this mesh");
  }
  if (settings.rounds == 0 || chosen == 0) return {};

  const MeshTopology topo(mesh);
  const int nv = mesh.maxVertexId();
  // Neighbour lists (CSR) from the edges; sorted so sums repeat exactly.
  std::vector<std::int32_t> start(nv + 1, 0);
  std::vector<std::uint8_t> pinned(nv, 0);
  for (const MeshEdge& e : topo.edges()) {
    if (e.a == e.b) continue;
    ++start[e.a + 1];
    ++start[e.b + 1];
    if (settings.fixBoundary && e.t1 < 0) pinned[e.a] = pinned[e.b] = 1;
  }
  // Running sum from degrees to offsets: degrees 2, 0, 3 are stored as 0 2 0 3 and become 0 2 2 5,
  // so vertex 2 owns slots 2 to 4 and vertex 1 owns none.
  for (int v = 0; v < nv; ++v) start[v + 1] += start[v];
  std::vector<std::int32_t> neighbours(start[nv]);
  {
    std::vector<std::int32_t> cursor(start.begin(), start.end() - 1);
    for (const MeshEdge& e : topo.edges()) {
      if (e.a == e.b) continue;
      neighbours[cursor[e.a]++] = e.b;
      neighbours[cursor[e.b]++] = e.a;
    }
  }
  std::vector<std::int32_t> moving;
  if (settings.vertices.empty()) {
    for (int v = 0; v < nv; ++v) {
      if (mesh.isVertex(v)) moving.push_back(v);
    }
  } else {
    moving.assign(settings.vertices.begin(), settings.vertices.end());
    std::sort(moving.begin(), moving.end());
    // Duplicates have to go: two parallel tasks could otherwise write the same entry of next.
    moving.erase(std::unique(moving.begin(), moving.end()), moving.end());
  }
  // A vertex without neighbours would divide by zero when its mean is taken.
  std::erase_if(moving, [&](int v) { return pinned[v] || start[v] == start[v + 1]; });
  tbb::parallel_for(tbb::blocked_range<int>(0, nv, 1 << 12), [&](const tbb::blocked_range<int>& r) {
    for (int v = r.begin(); v < r.end(); ++v) std::sort(neighbours.begin() + start[v], neighbours.begin() + start[v + 1]);
  });

  std::vector<Vector3d> current(nv), next;
  for (int v = 0; v < nv; ++v) {
    if (mesh.isVertex(v)) current[v] = mesh.vertex(v);
  }
  // Both buffers start equal because the rounds rewrite only the moving entries; a held vertex
  // must read the same after each swap.
  next = current;
  const double alpha = settings.alpha;
  for (int round = 0; round < settings.rounds; ++round) {
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, moving.size(), 1 << 10), [&](const tbb::blocked_range<std::size_t>& r) {
      for (std::size_t i = r.begin(); i < r.end(); ++i) {
        const int v = moving[i];
        Vector3d mean;
        for (int n = start[v]; n < start[v + 1]; ++n) mean += current[neighbours[n]];
        mean = mean / double(start[v + 1] - start[v]);
        next[v] = current[v] * (1 - alpha) + mean * alpha;
      }
    });
    std::swap(current, next);
  }
  for (int v : moving) mesh.setVertex(v, current[v]);
  return {};
}

}  // namespace morvane
