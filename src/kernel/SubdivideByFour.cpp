/*
 * Splits a mesh by filling fresh flat buffers and building a new mesh from them at the end. Old
 * vertices take the front of each buffer and one midpoint per topology edge the rest, so an edge
 * id doubles as a vertex offset. Both parallel loops write disjoint slots: the first reads only
 * old vertices, the second owns twelve indices per source triangle.
 */
#include "kernel/SubdivideByFour.h"

#include <tbb/parallel_for.h>

#include "kernel/KernelLimits.h"
#include "kernel/MeshTopology.h"

namespace morvane {

KernelStatus subdivideByFour(DMesh3& mesh) {
  // Done in 64 bits so the products can't wrap. Three midpoints per triangle is the upper bound,
  // reached when no edge is shared.
  if (4 * std::int64_t(mesh.triangleCount()) > kMaxMeshElements ||
      std::int64_t(mesh.vertexCount()) + 3 * std::int64_t(mesh.triangleCount()) > kMaxMeshElements) {
    return kernelError(KernelErrorCode::BudgetExceeded, "subdivision output has too many elements");
  }
  // Has to come before the topology and the counts: the id arithmetic below needs vertices 0 to nv
  // - 1 without gaps.
  if (!mesh.isCompact()) mesh = mesh.compactCopy();
  const MeshTopology topo(mesh);
  const int nv = mesh.vertexCount(), nt = mesh.triangleCount();
  const auto edges = topo.edges();
  const std::size_t total = std::size_t(nv) + edges.size();

  // Midpoint of edge e is vertex nv + e: edge ids follow their first appearance in triangle order.
  DMesh3Buffers out;
  const auto src = mesh.positionBuffer();
  out.positions.resize(3 * total);
  std::copy(src.begin(), src.end(), out.positions.begin());
  auto prepare = [&](std::vector<float>& dst, std::span<const float> from, int width) {
    if (from.empty()) return;
    dst.resize(width * total);
    std::copy(from.begin(), from.end(), dst.begin());
  };
  prepare(out.normals, mesh.normalBuffer(), 3);
  prepare(out.colors, mesh.colorBuffer(), 3);
  prepare(out.uvs, mesh.uvBuffer(), 2);
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, edges.size(), 1 << 12), [&](const tbb::blocked_range<std::size_t>& r) {
    for (std::size_t e = r.begin(); e < r.end(); ++e) {
      const std::size_t a = edges[e].a, b = edges[e].b, m = nv + e;
      for (int c = 0; c < 3; ++c) out.positions[3 * m + c] = (src[3 * a + c] + src[3 * b + c]) * 0.5;
      if (!out.normals.empty()) {
        Vector3d s;
        for (int c = 0; c < 3; ++c) s[c] = double(out.normals[3 * a + c]) + out.normals[3 * b + c];
        const Vector3d n = s.length() > 1e-5 ? s / s.length() : Vector3d{};
        for (int c = 0; c < 3; ++c) out.normals[3 * m + c] = static_cast<float>(n[c]);
      }
      for (int c = 0; c < 3 && !out.colors.empty(); ++c) {
        out.colors[3 * m + c] = (out.colors[3 * a + c] + out.colors[3 * b + c]) * 0.5f;
      }
      for (int c = 0; c < 2 && !out.uvs.empty(); ++c) out.uvs[2 * m + c] = (out.uvs[2 * a + c] + out.uvs[2 * b + c]) * 0.5f;
    }
  });
  out.triangles.resize(12 * std::size_t(nt));
  tbb::parallel_for(tbb::blocked_range<int>(0, nt, 1 << 12), [&](const tbb::blocked_range<int>& r) {
    for (int t = r.begin(); t < r.end(); ++t) {
      const auto [a, b, c] = mesh.triangle(t);
      const auto te = topo.triangleEdges(t);
      const std::int32_t d = nv + te[0], e = nv + te[1], f = nv + te[2];
      // A lone triangle (0, 1, 2) has nv = 3, so d, e, f are 3, 4, 5 and the output is (0, 3, 5),
      // (1, 4, 3), (2, 5, 4), (3, 4, 5), all wound like the parent.
      const std::int32_t quad[12] = {a, d, f, b, e, d, c, f, e, d, e, f};
      std::copy(quad, quad + 12, out.triangles.begin() + 12 * std::size_t(t));
    }
  });
  auto result = DMesh3::fromBuffers(std::move(out));
  // On failure the caller's mesh keeps its old surface, though it may already be compacted.
  if (!result) return result.error();
  mesh = std::move(result).value();
  return {};
}

}  // namespace morvane
