/*
 * Closes split seams by pairing boundary edges that are each other's nearest opposite partner and
 * merging their end vertices. Edges are hashed by the cell of their start vertex and looked up
 * around the end vertex of another edge, which yields at most one best partner per edge. Mutual
 * pairs feed a union-find over vertex ids; after that, triangles are rewritten to the set roots
 * and the other vertices removed. Until that rewriting the mesh is only read, so an error or a
 * result of zero leaves it as it was.
 */
#include "kernel/MergeCoincidentEdges.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>
#include <vector>

#include "kernel/MeshTopology.h"
#include "kernel/UnionFind.h"

namespace morvane {
namespace {

struct CellKey {
  std::int64_t x, y, z;
  bool operator==(const CellKey&) const = default;
};

struct CellHash {
  // Equality settles collisions, so a poor hash costs only time. Cell numbers stay near 1e9 at
  // most, which keeps the products within 64 bits.
  std::size_t operator()(const CellKey& k) const {
    return std::size_t(k.x * 73856093) ^ std::size_t(k.y * 19349663) ^ std::size_t(k.z * 83492791);
  }
};

}  // namespace

KernelResult<int> mergeCoincidentEdges(DMesh3& mesh, double mergeDistance) {
  if (!(mergeDistance >= 0) || !std::isfinite(mergeDistance)) {
    return kernelError(KernelErrorCode::InvalidArgument, "merge distance must be 0 or more");
  }
  const MeshTopology topo(mesh);
  std::vector<MeshEdge> boundary;
  for (const MeshEdge& e : topo.edges()) {
    if (e.isBoundary()) boundary.push_back(e);
  }
  const int nb = static_cast<int>(boundary.size());
  // With a zero distance only identical positions pair up, so any small cell will do.
  const AxisAlignedBox3d box = mesh.bounds();
  const double scale = box.isEmpty() ? 1.0 : 1.0 + std::max(box.max.length(), box.min.length());
  // A cell is never narrower than mergeDistance, so two points within that distance lie in the
  // same or adjacent cells and 27 lookups suffice. With a cell of 0.5, x = -0.1 falls in cell -1
  // and x = 0.3 in cell 0.
  const double cell = std::max(mergeDistance, 1e-9 * scale);
  if (!box.isEmpty() && scale / cell > 1e15) {
    return kernelError(KernelErrorCode::InvalidArgument, "merge distance too small for the mesh's coordinates");
  }
  auto keyOf = [&](const Vector3d& p) {
    return CellKey{static_cast<std::int64_t>(std::floor(p.x / cell)), static_cast<std::int64_t>(std::floor(p.y / cell)),
                   static_cast<std::int64_t>(std::floor(p.z / cell))};
  };
  std::unordered_map<CellKey, std::vector<std::int32_t>, CellHash> byStart;
  for (int i = 0; i < nb; ++i) byStart[keyOf(mesh.vertex(boundary[i].a))].push_back(i);
  auto forNeighbourCells = [&](const Vector3d& p, auto&& visit) {
    const CellKey k = keyOf(p);
    for (int dz = -1; dz <= 1; ++dz)
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const auto it = byStart.find({k.x + dx, k.y + dy, k.z + dz});
          if (it != byStart.end()) visit(it->second);
        }
  };

  // Count the candidate checks first, so a distance too large for the mesh is refused before the
  // quadratic search starts.
  const std::int64_t workBudget = 4096 * std::int64_t(nb) + (std::int64_t(1) << 24);
  std::int64_t work = 0;
  for (int i = 0; i < nb && work <= workBudget; ++i) {
    forNeighbourCells(mesh.vertex(boundary[i].b), [&](const std::vector<std::int32_t>& c) { work += std::int64_t(c.size()); });
  }
  if (work > workBudget) return kernelError(KernelErrorCode::BudgetExceeded, "merge distance too large for this mesh");

  // Best partner of every boundary edge (a, b): an edge (c, d) with c near b and d near a.
  const double d2max = mergeDistance * mergeDistance;
  std::vector<std::int32_t> best(nb, -1);
  for (int i = 0; i < nb; ++i) {
    const Vector3d a = mesh.vertex(boundary[i].a), b = mesh.vertex(boundary[i].b);
    double bestScore = std::numeric_limits<double>::infinity();
    forNeighbourCells(b, [&](const std::vector<std::int32_t>& candidates) {
      for (int j : candidates) {
        if (j == i) continue;
        const double s0 = distanceSquared(mesh.vertex(boundary[j].a), b);
        const double s1 = distanceSquared(mesh.vertex(boundary[j].b), a);
        if (s0 > d2max || s1 > d2max) continue;
        const double score = s0 + s1;
        // Equal scores go to the lower edge index, so the choice does not depend on the order in
        // which cells are visited.
        if (score < bestScore || (score == bestScore && j < best[i])) {
          bestScore = score;
          best[i] = j;
        }
      }
    });
  }

  std::vector<std::int32_t> parent(mesh.maxVertexId());
  std::iota(parent.begin(), parent.end(), 0);
  int welded = 0;
  for (int i = 0; i < nb; ++i) {
    const int j = best[i];
    // Skips edges without a partner (-1), takes each pair once from its lower index, and requires
    // the choice to be mutual: if 2 prefers 5 but 5 prefers 7, edge 2 is not welded.
    if (j <= i || best[j] != i) continue;
    // Roots rather than raw ids, so the tests below see the welds already made.
    const int a = findRoot(parent, boundary[i].a), b = findRoot(parent, boundary[i].b);
    const int c = findRoot(parent, boundary[j].a), d = findRoot(parent, boundary[j].b);
    // a joins d and b joins c; a weld that puts a side's two ends together would collapse it.
    if (a == b || c == d || a == c || b == d) continue;
    // The tests above keep b and c distinct from a and d, so both are still roots after the first
    // join.
    joinSets(parent, a, d);
    joinSets(parent, b, c);
    ++welded;
  }
  if (welded == 0) return 0;

  std::vector<std::uint8_t> mergedAway(mesh.maxVertexId(), 0);
  for (int v = 0; v < mesh.maxVertexId(); ++v) {
    if (mesh.isVertex(v) && findRoot(parent, v) != v) mergedAway[v] = 1;
  }
  for (int t = 0; t < mesh.maxTriangleId(); ++t) {
    if (!mesh.isTriangle(t)) continue;
    Index3i tri = mesh.triangle(t);
    bool changed = false;
    for (int& v : tri) {
      const int r = findRoot(parent, v);
      changed = changed || r != v;
      v = r;
    }
    if (!changed) continue;
    if (tri[0] == tri[1] || tri[1] == tri[2] || tri[0] == tri[2]) mesh.removeTriangle(t);  // folded by a chain of welds
    else mesh.setTriangle(t, tri);
  }
  // Vertices go last, when the triangles already point at the roots. The kept vertices are not
  // moved.
  for (int v = 0; v < mesh.maxVertexId(); ++v) {
    if (mergedAway[v]) mesh.removeVertex(v);
  }
  return welded;
}

}  // namespace morvane
