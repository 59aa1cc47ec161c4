#include "kernel/MeshReduce.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

namespace morvane {

namespace {

// The mesh as the simplifier sees it: float positions (centred, so far-off meshes keep their
// precision) of the vertices still used, each with its id in the compact input mesh.
struct Working {
  std::vector<float> positions;
  std::vector<unsigned int> indices;
  std::vector<std::int32_t> original;
};

// The simplifier does not test the link condition, so now and then a collapse folds a few
// triangles into a pocket hanging off the surface at edges of more than two triangles: a fin (two
// triangles back to back) or a tetrahedron sharing one edge with the surface. Drops every piece of
// at most kPocketTriangles triangles (pieces joined across two-triangle edges) that touches such an
// edge; the surface around it is closed again.
constexpr std::size_t kPocketTriangles = 8;

std::size_t findRoot(std::vector<std::size_t>& parent, std::size_t x) {
  while (parent[x] != x) x = parent[x] = parent[parent[x]];
  return x;
}

void removePockets(std::vector<unsigned int>& indices, std::size_t vertexCount) {
  struct Side {
    unsigned int hi;
    unsigned int triangle;
    bool forward;
  };
  // Triangle sides grouped by their lower vertex (a counting sort, so O(n)), then by the higher.
  const std::size_t triangleCount = indices.size() / 3;
  // Side i runs from corner i to the next corner of its triangle.
  auto end = [&](std::size_t i) { return indices[i - i % 3 + (i + 1) % 3]; };
  std::vector<unsigned int> start(vertexCount + 1, 0);
  for (std::size_t i = 0; i < indices.size(); ++i) ++start[std::min(indices[i], end(i)) + 1];
  std::partial_sum(start.begin(), start.end(), start.begin());
  std::vector<Side> sides(indices.size());
  std::vector<unsigned int> fill(start.begin(), start.end() - 1);
  for (std::size_t i = 0; i < indices.size(); ++i) {
    const unsigned int a = indices[i], b = end(i);
    sides[fill[std::min(a, b)]++] = {std::max(a, b), static_cast<unsigned int>(i / 3), a < b};
  }
  std::vector<std::size_t> parent(triangleCount);
  std::iota(parent.begin(), parent.end(), std::size_t{0});
  std::vector<char> touchesCrowdedEdge(triangleCount, 0);
  bool crowded = false;
  for (std::size_t v = 0; v < vertexCount; ++v) {
    const auto first = sides.begin() + start[v], last = sides.begin() + start[v + 1];
    std::sort(first, last, [](const Side& x, const Side& y) {
      return x.hi != y.hi ? x.hi < y.hi : x.triangle < y.triangle;
    });
    for (auto i = first; i != last;) {
      auto j = i + 1;
      while (j != last && j->hi == i->hi) ++j;
      if (j - i == 2 && i->forward != (i + 1)->forward) {
        parent[findRoot(parent, i->triangle)] = findRoot(parent, (i + 1)->triangle);
      } else if (j - i > 2) {
        crowded = true;
        for (auto k = i; k != j; ++k) touchesCrowdedEdge[k->triangle] = 1;
      }
      i = j;
    }
  }
  if (!crowded) return;
  std::vector<std::size_t> pieceSize(triangleCount, 0);
  std::vector<char> pieceTouches(triangleCount, 0);
  for (std::size_t t = 0; t < triangleCount; ++t) {
    const std::size_t root = findRoot(parent, t);
    ++pieceSize[root];
    pieceTouches[root] |= touchesCrowdedEdge[t];
  }
  std::size_t out = 0;
  for (std::size_t t = 0; t < triangleCount; ++t) {
    const std::size_t root = findRoot(parent, t);
    if (pieceTouches[root] && pieceSize[root] <= kPocketTriangles) continue;
    for (int c = 0; c < 3; ++c) indices[out++] = indices[3 * t + c];
  }
  indices.resize(out);
}

// Drops the vertices no triangle uses any more.
void compactWorking(Working& w) {
  std::vector<std::int32_t> remap(w.original.size(), -1);
  for (unsigned int v : w.indices) remap[v] = 0;
  std::size_t next = 0;
  for (std::size_t v = 0; v < remap.size(); ++v) {
    if (remap[v] < 0) continue;
    remap[v] = static_cast<std::int32_t>(next);
    std::copy_n(&w.positions[3 * v], 3, &w.positions[3 * next]);
    w.original[next] = w.original[v];
    ++next;
  }
  w.positions.resize(3 * next);
  w.original.resize(next);
  for (unsigned int& v : w.indices) v = static_cast<unsigned int>(remap[v]);
}

// The mesh made of the given triangles (over the input's vertex ids) and the vertices they use,
// in their order, with their attributes.
KernelResult<DMesh3> gatherUsed(const DMesh3& mesh, const Working& w) {
  std::vector<std::int32_t> remap(static_cast<std::size_t>(mesh.vertexCount()), -1);
  for (std::int32_t v : w.original) remap[v] = 0;
  DMesh3Buffers out;
  std::int32_t next = 0;
  auto copy = [](std::span<const auto> from, auto& to, int v, int width) {
    if (!from.empty()) to.insert(to.end(), from.begin() + width * v, from.begin() + width * (v + 1));
  };
  for (int v = 0; v < mesh.vertexCount(); ++v) {
    if (remap[v] < 0) continue;
    remap[v] = next++;
    copy(mesh.positionBuffer(), out.positions, v, 3);
    copy(mesh.normalBuffer(), out.normals, v, 3);
    copy(mesh.colorBuffer(), out.colors, v, 3);
    copy(mesh.uvBuffer(), out.uvs, v, 2);
  }
  out.triangles.reserve(w.indices.size());
  for (unsigned int v : w.indices) out.triangles.push_back(remap[w.original[v]]);
  return DMesh3::fromBuffers(std::move(out));
}

}  // namespace

KernelResult<DMesh3> reduceToVertexCount(const DMesh3& mesh, const ReduceSettings& settings) {
  if (settings.targetVertexCount < 3) {
    return kernelError(KernelErrorCode::InvalidArgument, "target vertex count below 3");
  }
  if (!(settings.maxError >= 0 && settings.maxError <= 1)) {
    return kernelError(KernelErrorCode::InvalidArgument, "reduction error limit must lie in 0..1");
  }
  DMesh3 compact = mesh.compactCopy();
  if (compact.vertexCount() <= settings.targetVertexCount) return compact;

  Working w;
  const Vector3d centre = compact.bounds().center();
  w.positions.resize(3 * static_cast<std::size_t>(compact.vertexCount()));
  w.original.resize(static_cast<std::size_t>(compact.vertexCount()));
  for (int v = 0; v < compact.vertexCount(); ++v) {
    const Vector3d p = compact.vertex(v) - centre;
    for (int axis = 0; axis < 3; ++axis) w.positions[3 * v + axis] = static_cast<float>(p[axis]);
    w.original[v] = v;
  }
  w.indices.assign(compact.triangleBuffer().begin(), compact.triangleBuffer().end());
  compactWorking(w);
  std::vector<unsigned int> next(w.indices.size());
  const unsigned int options = settings.preserveBoundary ? meshopt_SimplifyLockBorder : 0;
  const std::size_t target = static_cast<std::size_t>(settings.targetVertexCount);

  for (bool first = true; w.original.size() > target; first = false) {
    // An interior collapse removes one vertex and two triangles, and pockets removed afterwards take
    // a vertex or two each (a few per thousand collapses on the first run, a few per hundred
    // later): aim short of the gap, then close the last few vertices in halves.
    const std::size_t gap = w.original.size() - target;
    const std::size_t collapses = first ? gap - gap / 64 : (gap > 16 ? gap - gap / 8 : (gap + 1) / 2);
    const std::size_t indexTarget = w.indices.size() > 6 * collapses ? w.indices.size() - 6 * collapses : 0;
    const std::size_t count = meshopt_simplify(next.data(), w.indices.data(), w.indices.size(), w.positions.data(),
                                               w.original.size(), 3 * sizeof(float), indexTarget,
                                               settings.maxError, options, nullptr);
    if (count == w.indices.size()) break;  // nothing left to collapse
    w.indices.assign(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(count));
    removePockets(w.indices, w.original.size());
    compactWorking(w);
  }
  return gatherUsed(compact, w);
}

}  // namespace morvane
