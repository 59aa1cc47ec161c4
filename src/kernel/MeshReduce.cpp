#include "kernel/MeshReduce.h"

#include <meshoptimizer.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_sort.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

#include "kernel/DelaunayFlips.h"
#include "kernel/UnionFind.h"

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
        joinSets(parent, i->triangle, (i + 1)->triangle);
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

// A large mesh is first reduced in spatial chunks, in parallel, each with its cut locked so that
// the chunks still fit together, to a little above the target; the runs over the whole mesh then
// close the rest, seams included. The chunk count follows the size alone, so the result does not
// depend on the thread count.
constexpr std::size_t kChunkTriangles = std::size_t{1} << 17;
constexpr std::size_t kMaxChunks = 16;

// Box of some of the working vertices.
struct Bounds {
  float lo[3] = {INFINITY, INFINITY, INFINITY}, hi[3] = {-INFINITY, -INFINITY, -INFINITY};

  Bounds(const Working& w, std::span<const unsigned int> vertices) {
    for (unsigned int v : vertices) {
      for (int axis = 0; axis < 3; ++axis) {
        lo[axis] = std::min(lo[axis], w.positions[3 * v + axis]);
        hi[axis] = std::max(hi[axis], w.positions[3 * v + axis]);
      }
    }
  }
  // Its largest side: the simplifier's unit of error.
  float extent() const { return std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2], 0.0f}); }
};

// Triangles along a Morton curve through their centroids, so that ranges are compact in space.
std::vector<std::uint64_t> spatialOrder(const Working& w, const Bounds& box) {
  auto spread = [](std::uint64_t x) {  // 10 bits to every third of 30
    x = (x | (x << 16)) & 0x030000FF;
    x = (x | (x << 8)) & 0x0300F00F;
    x = (x | (x << 4)) & 0x030C30C3;
    return (x | (x << 2)) & 0x09249249;
  };
  std::vector<std::uint64_t> order(w.indices.size() / 3);  // Morton code << 32 | triangle
  tbb::parallel_for(std::size_t{0}, order.size(), [&](std::size_t t) {
    std::uint64_t code = 0;
    for (int axis = 0; axis < 3; ++axis) {
      float centroid = 0;
      for (int k = 0; k < 3; ++k) centroid += w.positions[3 * w.indices[3 * t + k] + axis];
      const float side = box.hi[axis] - box.lo[axis];
      const float unit = side > 0 ? (centroid / 3 - box.lo[axis]) / side : 0;
      code |= spread(static_cast<std::uint64_t>(std::clamp(unit, 0.0f, 1.0f) * 1023)) << axis;
    }
    order[t] = code << 32 | t;
  });
  tbb::parallel_sort(order.begin(), order.end());
  return order;
}

// Whether it ran (the mesh was large enough).
bool reduceInChunks(Working& w, std::size_t target, float maxError) {
  const std::size_t triangles = w.indices.size() / 3;
  const std::size_t chunks = std::min(kMaxChunks, triangles / kChunkTriangles);
  if (chunks < 2) return false;
  const Bounds box(w, w.indices);
  std::vector<std::uint64_t> order = spatialOrder(w, box);
  const std::size_t gap = w.original.size() - target;
  std::vector<std::vector<unsigned int>> reduced(chunks);
  tbb::parallel_for(std::size_t{0}, chunks, [&](std::size_t c) {
    const std::size_t first = triangles * c / chunks, last = triangles * (c + 1) / chunks;
    // The chunk's triangles in their own order: on the Morton order the simplifier folds flat
    // regions over now and then.
    std::sort(order.begin() + static_cast<std::ptrdiff_t>(first), order.begin() + static_cast<std::ptrdiff_t>(last),
              [](std::uint64_t x, std::uint64_t y) { return (x & 0xFFFFFFFF) < (y & 0xFFFFFFFF); });
    std::vector<unsigned int> indices;
    indices.reserve(3 * (last - first));
    for (std::size_t i = first; i < last; ++i) {
      const std::size_t t = order[i] & 0xFFFFFFFF;
      indices.insert(indices.end(), &w.indices[3 * t], &w.indices[3 * t] + 3);
    }
    std::vector<unsigned int> vertices(indices);  // the chunk's own vertex ids: positions in this list
    std::sort(vertices.begin(), vertices.end());
    vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());
    for (unsigned int& v : indices) {
      v = static_cast<unsigned int>(std::lower_bound(vertices.begin(), vertices.end(), v) - vertices.begin());
    }
    std::vector<float> positions(3 * vertices.size());
    for (std::size_t v = 0; v < vertices.size(); ++v) std::copy_n(&w.positions[3 * vertices[v]], 3, &positions[3 * v]);
    // Its share of the collapses, aimed short as a first run is. The error limit is relative to the
    // whole mesh's extent.
    const std::size_t share = gap * (last - first) / triangles, collapses = share - share / 64;
    const std::size_t indexTarget = indices.size() > 6 * collapses ? indices.size() - 6 * collapses : 0;
    const float chunkExtent = Bounds(w, vertices).extent();
    const float error = chunkExtent > 0 ? maxError * box.extent() / chunkExtent : maxError;
    std::vector<unsigned int> out(indices.size());
    out.resize(meshopt_simplify(out.data(), indices.data(), indices.size(), positions.data(), vertices.size(),
                                3 * sizeof(float), indexTarget, error, meshopt_SimplifyLockBorder, nullptr));
    for (unsigned int& v : out) v = vertices[v];
    reduced[c] = std::move(out);
  });
  w.indices.clear();
  for (const auto& part : reduced) w.indices.insert(w.indices.end(), part.begin(), part.end());
  removePockets(w.indices, w.original.size());
  compactWorking(w);
  return true;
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

// The input surface's area-weighted normals at the working vertices, from the input's triangles:
// the side a triangle of the result must face.
std::vector<float> inputNormals(const DMesh3& compact, const Working& w) {
  std::vector<Vector3d> sums(static_cast<std::size_t>(compact.vertexCount()));
  for (int t = 0; t < compact.maxTriangleId(); ++t) {
    if (!compact.isTriangle(t)) continue;
    const Index3i tri = compact.triangle(t);
    const Vector3d n = (compact.vertex(tri[1]) - compact.vertex(tri[0])).cross(compact.vertex(tri[2]) - compact.vertex(tri[0]));
    for (int v : tri) sums[v] += n;
  }
  std::vector<float> normals(3 * w.original.size());
  for (std::size_t v = 0; v < w.original.size(); ++v) {
    for (int axis = 0; axis < 3; ++axis) normals[3 * v + axis] = static_cast<float>(sums[w.original[v]][axis]);
  }
  return normals;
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
  const std::size_t target = static_cast<std::size_t>(settings.targetVertexCount);
  const bool chunked = settings.parallelChunks && reduceInChunks(w, target, settings.maxError);
  std::vector<unsigned int> next(w.indices.size());
  const unsigned int options = settings.preserveBoundary ? meshopt_SimplifyLockBorder : 0;

  for (bool first = !chunked; w.original.size() > target; first = false) {
    // An interior collapse removes one vertex and two triangles, but a run removes a little more than
    // it aims at (pockets removed afterwards, and the simplifier's last batch: a few per thousand
    // collapses on a first run, up to about five per hundred on the later, short ones): aim short
    // of the gap, keeping a twelfth and at least two vertices in hand, and take the last one or
    // two singly. Each run costs the whole mesh: after the chunks, 1 M triangles to 10 % takes five.
    const std::size_t gap = w.original.size() - target;
    const std::size_t spare = first ? gap / 64 : std::max<std::size_t>(gap / 12, 2);
    const std::size_t collapses = gap > spare ? gap - spare : 1;
    const std::size_t indexTarget = w.indices.size() > 6 * collapses ? w.indices.size() - 6 * collapses : 0;
    const std::size_t count = meshopt_simplify(next.data(), w.indices.data(), w.indices.size(), w.positions.data(),
                                               w.original.size(), 3 * sizeof(float), indexTarget,
                                               settings.maxError, options, nullptr);
    if (count == w.indices.size()) break;  // nothing left to collapse
    w.indices.assign(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(count));
    removePockets(w.indices, w.original.size());
    compactWorking(w);
  }
  delaunayFlips(w.indices, w.positions, inputNormals(compact, w));
  return gatherUsed(compact, w);
}

}  // namespace morvane
