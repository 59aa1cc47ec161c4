#include "kernel/MarchingCubes.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <utility>
#include <vector>

namespace morvane {
namespace {

// Cube corners are numbered x + 2y + 4z; edge e = axis * 4 + r joins the two corners that differ
// in `axis`, r packing the other two coordinates in axis order.
constexpr std::array<int, 3> cornerPos(int c) { return {c & 1, (c >> 1) & 1, (c >> 2) & 1}; }

constexpr std::array<int, 2> edgeCorners(int e) {
  const int axis = e / 4, r = e % 4;
  const int lo = axis == 0 ? 2 * (r & 1) + 4 * (r >> 1) : axis == 1 ? (r & 1) + 4 * (r >> 1) : (r & 1) + 2 * (r >> 1);
  return {lo, lo + (1 << axis)};
}

int edgeBetween(int c0, int c1) {
  for (int e = 0; e < 12; ++e) {
    const auto [a, b] = edgeCorners(e);
    if ((a == c0 && b == c1) || (a == c1 && b == c0)) return e;
  }
  return -1;
}

using TriangleTable = std::array<std::vector<std::array<std::int8_t, 3>>, 256>;

// The triangle table is derived rather than typed in: on every cube face the crossing edges are
// joined by segments (an ambiguous face always separates its two inside corners, a rule that
// depends only on the face, so both cubes sharing it agree and the surface is watertight); each
// segment is directed so that, with the face's outward normal n, n x direction points away from the
// inside corners; the segments chain into loops that are fanned into triangles. Triangles then
// have (b - a) x (c - a) pointing from the inside (negative) to the outside.
const TriangleTable& triangleTable() {
  static const TriangleTable table = [] {
    TriangleTable t;
    auto mid = [](int e) {
      const auto [a, b] = edgeCorners(e);
      const auto pa = cornerPos(a), pb = cornerPos(b);
      return Vector3d{(pa[0] + pb[0]) * 0.5, (pa[1] + pb[1]) * 0.5, (pa[2] + pb[2]) * 0.5};
    };
    for (int config = 0; config < 256; ++config) {
      auto inside = [&](int c) { return (config >> c) & 1; };
      std::array<int, 12> next;
      next.fill(-1);
      for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
          const int u = (axis + 1) % 3, v = (axis + 2) % 3;
          std::array<int, 4> q;
          const int uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
          for (int i = 0; i < 4; ++i) q[i] = (side << axis) | (uv[i][0] << u) | (uv[i][1] << v);
          Vector3d n;
          n[axis] = side ? 1 : -1;
          auto addSegment = [&](int e0, int e1, int insideCorner) {
            const Vector3d p = mid(e0), d = mid(e1) - p;
            const auto cp = cornerPos(insideCorner);
            const Vector3d toCorner = Vector3d{double(cp[0]), double(cp[1]), double(cp[2])} - p;
            if (n.cross(d).dot(toCorner) > 0) std::swap(e0, e1);
            next[e0] = e1;
          };
          std::vector<int> crossings;
          for (int i = 0; i < 4; ++i) {
            if (inside(q[i]) != inside(q[(i + 1) % 4])) crossings.push_back(edgeBetween(q[i], q[(i + 1) % 4]));
          }
          if (crossings.size() == 2) {
            const int in = inside(q[0]) ? q[0] : inside(q[1]) ? q[1] : inside(q[2]) ? q[2] : q[3];
            addSegment(crossings[0], crossings[1], in);
          } else if (crossings.size() == 4) {
            for (int i = 0; i < 4; ++i) {
              if (!inside(q[i])) continue;
              addSegment(edgeBetween(q[(i + 3) % 4], q[i]), edgeBetween(q[i], q[(i + 1) % 4]), q[i]);
            }
          }
        }
      }
      std::array<bool, 12> used{};
      for (int e = 0; e < 12; ++e) {
        if (next[e] < 0 || used[e]) continue;
        std::vector<int> loop;
        for (int x = e; !used[x]; x = next[x]) {
          used[x] = true;
          loop.push_back(x);
        }
        for (std::size_t i = 1; i + 1 < loop.size(); ++i) {
          t[config].push_back({std::int8_t(loop[0]), std::int8_t(loop[i]), std::int8_t(loop[i + 1])});
        }
      }
    }
    return t;
  }();
  return table;
}

struct SlabOutput {
  std::vector<double> positions;
  std::vector<std::int32_t> triangles;
  std::vector<std::pair<std::int64_t, std::int32_t>> bottom;  // crossings on the slab's first plane
  std::vector<std::pair<std::int64_t, std::int32_t>> top;     // duplicates of the next slab's bottom
};

class Mesher {
 public:
  // axes: a cyclic order of x, y, z (so orientation is kept) naming the grid's i, j, k axes.
  Mesher(const Implicit3d& f, const MarchingCubesSettings& s, std::array<int, 3> axes, std::array<int, 3> cubes)
      : f_(f), s_(s), axes_(axes), nx_(cubes[0]), ny_(cubes[1]), nz_(cubes[2]), table_(triangleTable()) {}

  // Cube layers [k0, k1) into out. Returns false when the triangle budget ran out.
  bool slab(int k0, int k1, SlabOutput& out, std::atomic<std::int64_t>& triangles) {
    const std::size_t plane = std::size_t(nx_ + 1) * (ny_ + 1);
    std::vector<double> below(plane), above(plane);
    // Vertex ids of crossings: x- and y-edges of the planes below and above the layer, z-edges of it.
    std::array<std::vector<std::int32_t>, 2> xEdges, yEdges;
    for (int z = 0; z < 2; ++z) {
      xEdges[z].assign(std::size_t(nx_) * (ny_ + 1), -1);
      yEdges[z].assign(std::size_t(nx_ + 1) * ny_, -1);
    }
    std::vector<std::int32_t> zEdges(plane);
    evaluatePlane(k0, below);
    for (int k = k0; k < k1; ++k) {
      evaluatePlane(k + 1, above);
      std::fill(zEdges.begin(), zEdges.end(), -1);
      const double* values[2] = {below.data(), above.data()};
      const std::size_t before = out.triangles.size();
      for (int j = 0; j < ny_; ++j) {
        for (int i = 0; i < nx_; ++i) {
          double v[8];
          int config = 0;
          for (int c = 0; c < 8; ++c) {
            const auto p = cornerPos(c);
            v[c] = values[p[2]][std::size_t(j + p[1]) * (nx_ + 1) + i + p[0]];
            if (v[c] < 0) config |= 1 << c;
          }
          for (const auto& tri : table_[config]) {
            for (std::int8_t e : tri) out.triangles.push_back(edgeVertex(e, i, j, k, k0, k1, v, xEdges, yEdges, zEdges, out));
          }
        }
      }
      const auto added = static_cast<std::int64_t>((out.triangles.size() - before) / 3);
      if (triangles.fetch_add(added) + added > s_.triangleBudget) return false;
      std::swap(below, above);
      std::swap(xEdges[0], xEdges[1]);
      std::swap(yEdges[0], yEdges[1]);
      std::fill(xEdges[1].begin(), xEdges[1].end(), -1);
      std::fill(yEdges[1].begin(), yEdges[1].end(), -1);
    }
    std::sort(out.bottom.begin(), out.bottom.end());
    std::sort(out.top.begin(), out.top.end());
    return true;
  }

 private:
  Vector3d corner(int i, int j, int k) const {
    Vector3d p = s_.bounds.min;
    p[axes_[0]] += i * s_.cubeSize;
    p[axes_[1]] += j * s_.cubeSize;
    p[axes_[2]] += k * s_.cubeSize;
    return p;
  }

  void evaluatePlane(int k, std::vector<double>& values) const {
    for (int j = 0; j <= ny_; ++j) {
      for (int i = 0; i <= nx_; ++i) values[std::size_t(j) * (nx_ + 1) + i] = f_.value(corner(i, j, k)) - s_.isoValue;
    }
  }

  Vector3d crossing(Vector3d p0, Vector3d p1, double v0, double v1) const {
    for (int step = 0; step < s_.rootRefinementSteps; ++step) {
      const Vector3d m = (p0 + p1) * 0.5;
      const double vm = f_.value(m) - s_.isoValue;
      if ((vm < 0) == (v0 < 0)) {
        p0 = m;
        v0 = vm;
      } else {
        p1 = m;
        v1 = vm;
      }
    }
    const double t = v0 / (v0 - v1);  // v0 and v1 differ in sign, so this is within [0, 1]
    return p0 + (p1 - p0) * t;
  }

  std::int32_t edgeVertex(int e, int i, int j, int k, int k0, int k1, const double* v,
                          std::array<std::vector<std::int32_t>, 2>& xEdges,
                          std::array<std::vector<std::int32_t>, 2>& yEdges, std::vector<std::int32_t>& zEdges,
                          SlabOutput& out) const {
    const auto [c0, c1] = edgeCorners(e);
    const auto p0 = cornerPos(c0);
    const int axis = e / 4;
    const int ci = i + p0[0], cj = j + p0[1], z = p0[2];
    std::int32_t* slot;
    std::int64_t key = -1;
    if (axis == 0) {
      slot = &xEdges[z][std::size_t(cj) * nx_ + ci];
      key = (std::int64_t(cj) * (nx_ + 1) + ci) * 2;
    } else if (axis == 1) {
      slot = &yEdges[z][std::size_t(cj) * (nx_ + 1) + ci];
      key = (std::int64_t(cj) * (nx_ + 1) + ci) * 2 + 1;
    } else {
      slot = &zEdges[std::size_t(cj) * (nx_ + 1) + ci];
    }
    if (*slot >= 0) return *slot;
    const auto p1 = cornerPos(c1);
    const Vector3d a = corner(ci, cj, k + z);
    const Vector3d b = corner(i + p1[0], j + p1[1], k + p1[2]);
    const Vector3d p = crossing(a, b, v[c0], v[c1]);
    const auto id = static_cast<std::int32_t>(out.positions.size() / 3);
    out.positions.insert(out.positions.end(), {p.x, p.y, p.z});
    if (axis != 2 && z == 0 && k == k0 && k0 > 0) out.bottom.push_back({key, id});
    if (axis != 2 && z == 1 && k + 1 == k1 && k1 < nz_) out.top.push_back({key, id});
    *slot = id;
    return id;
  }

  const Implicit3d& f_;
  const MarchingCubesSettings& s_;
  std::array<int, 3> axes_;
  int nx_, ny_, nz_;
  const TriangleTable& table_;
};

}  // namespace

KernelResult<DMesh3> marchingCubes(const Implicit3d& implicit, const MarchingCubesSettings& settings) {
  const double h = settings.cubeSize;
  if (!(h > 0) || !std::isfinite(h)) return kernelError(KernelErrorCode::InvalidArgument, "cube size must be above 0");
  const AxisAlignedBox3d& box = settings.bounds;
  if (!box.min.isFinite() || !box.max.isFinite() || box.isEmpty()) {
    return kernelError(KernelErrorCode::InvalidArgument, "marching cubes needs a finite, non-empty region");
  }
  if (settings.rootRefinementSteps < 0 || settings.rootRefinementSteps > 64 || !std::isfinite(settings.isoValue)) {
    return kernelError(KernelErrorCode::InvalidArgument, "refinement steps must be 0..64 and the iso value finite");
  }
  std::array<int, 3> cubes;
  double cells = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const double n = std::max(1.0, std::ceil((box.max[axis] - box.min[axis]) / h));
    cells *= n;
    if (!(cells <= static_cast<double>(settings.cellBudget))) {
      return kernelError(KernelErrorCode::BudgetExceeded, "region holds too many cubes for this cube size");
    }
    cubes[axis] = static_cast<int>(n);
  }

  // Slabs are cut across the longest axis, so one slab's two value planes span the two shorter ones
  // (at most kMaxGridCells^(2/3) corners) and the slabs in flight stay small.
  const int longest = cubes[0] >= cubes[1] && cubes[0] >= cubes[2] ? 0 : (cubes[1] >= cubes[2] ? 1 : 2);
  const std::array<int, 3> axes{(longest + 1) % 3, (longest + 2) % 3, longest};
  Mesher mesher(implicit, settings, axes, {cubes[axes[0]], cubes[axes[1]], cubes[axes[2]]});
  const int nz = cubes[longest];
  // Slab size depends on the grid only, so the output is the same for any thread count.
  const int layers = std::max(4, (nz + 63) / 64);
  const int slabs = (nz + layers - 1) / layers;
  std::vector<SlabOutput> out(slabs);
  std::atomic<std::int64_t> triangles{0};
  std::atomic<bool> withinBudget{true};
  auto run = [&](int s) {
    if (withinBudget.load() && !mesher.slab(s * layers, std::min(nz, (s + 1) * layers), out[s], triangles)) {
      withinBudget = false;
    }
  };
  if (settings.parallel) {
    tbb::parallel_for(0, slabs, run);
  } else {
    for (int s = 0; s < slabs; ++s) run(s);
  }
  if (!withinBudget) return kernelError(KernelErrorCode::BudgetExceeded, "marching cubes output passes the triangle budget");

  // Join the slabs: a slab's top-plane crossings are the next slab's bottom-plane crossings.
  std::vector<std::int64_t> vertexOffset(slabs + 1, 0), triangleOffset(slabs + 1, 0);
  for (int s = 0; s < slabs; ++s) {
    vertexOffset[s + 1] = vertexOffset[s] + std::int64_t(out[s].positions.size() / 3 - out[s].top.size());
    triangleOffset[s + 1] = triangleOffset[s] + std::int64_t(out[s].triangles.size());
  }
  if (vertexOffset[slabs] > kMaxMeshElements) {
    return kernelError(KernelErrorCode::BudgetExceeded, "marching cubes output has too many vertices");
  }
  DMesh3Buffers buffers;
  buffers.positions.resize(3 * vertexOffset[slabs]);
  buffers.triangles.resize(triangleOffset[slabs]);
  // Local-to-global vertex ids per slab: own vertices first, then the top duplicates taken from
  // the next slab's numbering.
  std::vector<std::vector<std::int32_t>> maps(slabs);
  tbb::parallel_for(0, slabs, [&](int s) {
    const SlabOutput& o = out[s];
    std::vector<std::int32_t>& map = maps[s];
    map.assign(o.positions.size() / 3, -1);
    std::vector<std::uint8_t> duplicate(map.size(), 0);
    for (const auto& entry : o.top) duplicate[entry.second] = 1;
    std::int64_t next = vertexOffset[s];
    for (std::size_t v = 0; v < map.size(); ++v) {
      if (duplicate[v]) continue;
      map[v] = static_cast<std::int32_t>(next);
      for (int c = 0; c < 3; ++c) buffers.positions[3 * next + c] = o.positions[3 * v + c];
      ++next;
    }
  });
  tbb::parallel_for(0, slabs, [&](int s) {
    const SlabOutput& o = out[s];
    std::vector<std::int32_t>& map = maps[s];
    if (!o.top.empty()) {
      const auto& below = out[s + 1].bottom;
      for (const auto& [key, local] : o.top) {
        const auto it = std::lower_bound(below.begin(), below.end(), std::pair<std::int64_t, std::int32_t>{key, -1});
        assert(it != below.end() && it->first == key);
        map[local] = maps[s + 1][it->second];
      }
    }
    for (std::size_t n = 0; n < o.triangles.size(); ++n) {
      buffers.triangles[triangleOffset[s] + n] = map[o.triangles[n]];
    }
  });
  return DMesh3::fromBuffers(std::move(buffers));
}

}  // namespace morvane
