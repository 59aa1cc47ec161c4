#include "kernel/NarrowBandDistance.h"

#include <tbb/blocked_range.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_reduce.h>
#include <tbb/parallel_sort.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <span>
#include <tuple>
#include <utility>

#include "kernel/AxisAlignedBox3d.h"

namespace morvane {

namespace {

constexpr int kTileBits = 4;
constexpr int kTile = 1 << kTileBits;  // lattice points per tile side: 2 x 2 x 2 blocks
constexpr int kTilePoints = kTile * kTile * kTile;
constexpr int kBlock = NarrowBandBlock::kSize;
constexpr std::size_t kChunk = 4096;  // triangles per binning task; fixed, so outputs keep their order
// Column tests run on xy snapped to multiples of 2^-kSnapBits cells, exactly, in 128-bit integers
// (|x| <= 2^30 cells: snapped values below 2^60, products below 2^122).
constexpr int kSnapBits = 30;
constexpr double kSnapScale = double(std::int64_t{1} << kSnapBits);
// A point's side of its nearest surface counts as unknown when it is closer than this to it (in
// cells, along the pseudo-normal), plus kSideToleranceRelative times its distance from the origin
// in cells: well above the winding numbers' error (snapping, and the rounding of crossing heights).
constexpr double kSideTolerance = 1e-7;
constexpr double kSideToleranceRelative = 1e-15;
constexpr double kSlack = 1e-6;  // widening of slab bounds against rounding, in cells
// Squared distances (in cells^2) this close reach the same nearest point.
constexpr double kTie = 1e-10;
// A side parameter this close to an end counts as that corner.
constexpr double kCornerParameter = 1e-9;

using Int128 = __int128;
using UInt128 = unsigned __int128;

std::uint64_t mix(std::uint64_t x) {  // splitmix64's finaliser
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// Concatenates parts in order, in parallel.
template <class T>
std::vector<T> concatenate(std::vector<std::vector<T>>& parts) {
  std::vector<std::size_t> offsets(parts.size() + 1, 0);
  for (std::size_t i = 0; i < parts.size(); ++i) offsets[i + 1] = offsets[i] + parts[i].size();
  std::vector<T> all(offsets.back());
  tbb::parallel_for(std::size_t{0}, parts.size(), [&](std::size_t i) {
    std::move(parts[i].begin(), parts[i].end(), all.begin() + static_cast<std::ptrdiff_t>(offsets[i]));
    std::vector<T>().swap(parts[i]);
  });
  return all;
}

// What emit(triangle, out) appends for every triangle, in triangle order.
template <class T, class Emit>
std::vector<T> collectPerTriangle(std::size_t triangleCount, const Emit& emit) {
  std::vector<std::vector<T>> parts((triangleCount + kChunk - 1) / kChunk);
  tbb::parallel_for(std::size_t{0}, parts.size(), [&](std::size_t c) {
    for (std::size_t t = c * kChunk; t < std::min(triangleCount, (c + 1) * kChunk); ++t) emit(t, parts[c]);
  });
  return concatenate(parts);
}

// The mesh in lattice units: positions divided by the cell size, xy also snapped for the column
// tests, and the live triangles.
struct LatticeMesh {
  std::vector<Vector3d> points;
  std::vector<std::array<std::int64_t, 2>> snapped;
  std::vector<Index3i> triangles;
};

LatticeMesh latticeMesh(const DMesh3& mesh, double cellSize) {
  LatticeMesh m;
  const double scale = 1 / cellSize;
  m.points.resize(static_cast<std::size_t>(mesh.maxVertexId()));
  m.snapped.resize(m.points.size());
  tbb::parallel_for(tbb::blocked_range<int>(0, mesh.maxVertexId(), 4096), [&](const auto& r) {
    for (int v = r.begin(); v < r.end(); ++v) {
      if (!mesh.isVertex(v)) continue;
      const Vector3d p = mesh.vertex(v) * scale;
      m.points[v] = p;
      m.snapped[v] = {std::llround(p.x * kSnapScale), std::llround(p.y * kSnapScale)};
    }
  });
  m.triangles.reserve(static_cast<std::size_t>(mesh.triangleCount()));
  for (int t = 0; t < mesh.maxTriangleId(); ++t) {
    if (mesh.isTriangle(t)) m.triangles.push_back(mesh.triangle(t));
  }
  return m;
}

// ---- Signs: winding numbers along z columns ----

struct Crossing {
  std::int32_t i, j;        // the column
  double z;
  std::int32_t winding;     // step (+1 entering, -1 leaving), then the column's sum up to here
  bool operator<(const Crossing& o) const { return std::tie(i, j, z) < std::tie(o.i, o.j, o.z); }
};

struct Column {
  std::int32_t i, j;
  std::uint32_t begin, end;  // its crossings
};

struct Windings {
  std::vector<Crossing> crossings;
  std::vector<Column> columns;  // ordered by (i, j)
};

using Point2 = std::array<std::int64_t, 2>;

Int128 orient(const Point2& a, const Point2& b, const Point2& p) {
  return Int128(b[0] - a[0]) * (p[1] - a[1]) - Int128(b[1] - a[1]) * (p[0] - a[0]);
}

// Whether the point counts as left of a -> b (inside, for a counter-clockwise triangle; `sign`
// flips a clockwise one). On the line, the point is taken as moved by (e, e^2) for an infinitesimal
// e, so every point on a shared side or corner belongs to exactly one of the triangles around it.
bool leftOf(Int128 e, const Point2& a, const Point2& b, int sign) {
  if (e != 0) return (e > 0) == (sign > 0);
  const std::int64_t dx = b[0] - a[0], dy = b[1] - a[1];
  return dy != 0 ? (dy < 0) == (sign > 0) : (dx > 0) == (sign > 0);
}

void addCrossings(const LatticeMesh& m, const Index3i& tri, std::vector<Crossing>& out) {
  const Point2 &a = m.snapped[tri[0]], &b = m.snapped[tri[1]], &c = m.snapped[tri[2]];
  const Int128 area = orient(a, b, c);
  if (area == 0) return;  // seen edge-on: no column passes through it
  const int sign = area > 0 ? 1 : -1;
  auto floorCell = [](std::int64_t x) { return static_cast<std::int32_t>(x >> kSnapBits); };
  auto ceilCell = [](std::int64_t x) { return static_cast<std::int32_t>(-((-x) >> kSnapBits)); };
  const std::int32_t i0 = ceilCell(std::min({a[0], b[0], c[0]})), i1 = floorCell(std::max({a[0], b[0], c[0]}));
  const std::int32_t j0 = ceilCell(std::min({a[1], b[1], c[1]})), j1 = floorCell(std::max({a[1], b[1], c[1]}));
  const double za = m.points[tri[0]].z, zb = m.points[tri[1]].z, zc = m.points[tri[2]].z;
  for (std::int32_t i = i0; i <= i1; ++i) {
    for (std::int32_t j = j0; j <= j1; ++j) {
      const Point2 p{std::int64_t{i} << kSnapBits, std::int64_t{j} << kSnapBits};
      const Int128 wa = orient(b, c, p), wb = orient(c, a, p), wc = orient(a, b, p);
      if (!leftOf(wa, b, c, sign) || !leftOf(wb, c, a, sign) || !leftOf(wc, a, b, sign)) continue;
      const double z = (double(wa) * za + double(wb) * zb + double(wc) * zc) / double(area);
      // Going up through a triangle that faces down enters the solid.
      out.push_back({i, j, z, -sign});
    }
  }
}

Windings columnWindings(const LatticeMesh& m) {
  Windings w;
  w.crossings = collectPerTriangle<Crossing>(
      m.triangles.size(), [&](std::size_t t, std::vector<Crossing>& out) { addCrossings(m, m.triangles[t], out); });
  tbb::parallel_sort(w.crossings.begin(), w.crossings.end());
  for (std::uint32_t k = 0; k < w.crossings.size(); ++k) {
    Crossing& x = w.crossings[k];
    if (w.columns.empty() || w.columns.back().i != x.i || w.columns.back().j != x.j) {
      w.columns.push_back({x.i, x.j, k, k});
    } else {
      x.winding += w.crossings[k - 1].winding;
    }
    w.columns.back().end = k + 1;
  }
  return w;
}

// Winding numbers of a tile's points, at (x * kTile + y) * kTile + z.
void tileWindings(const Windings& w, const std::array<std::int32_t, 3>& origin, std::span<std::int32_t> out) {
  std::fill(out.begin(), out.end(), 0);
  for (int x = 0; x < kTile; ++x) {
    const std::int32_t i = origin[0] + x;
    auto column = std::lower_bound(w.columns.begin(), w.columns.end(), std::pair{i, origin[1]},
                                   [](const Column& c, const auto& key) {
                                     return std::pair{c.i, c.j} < key;
                                   });
    for (; column != w.columns.end() && column->i == i && column->j < origin[1] + kTile; ++column) {
      const auto first = w.crossings.begin() + column->begin, last = w.crossings.begin() + column->end;
      auto next = std::partition_point(first, last, [&](const Crossing& c) { return c.z < origin[2]; });
      std::int32_t winding = next == first ? 0 : (next - 1)->winding;
      std::int32_t* row = &out[static_cast<std::size_t>((x * kTile + column->j - origin[1]) * kTile)];
      for (int z = 0; z < kTile; ++z) {
        for (; next != last && next->z < origin[2] + z; ++next) winding = next->winding;
        row[z] = winding;
      }
    }
  }
}

// ---- Magnitudes: triangles rasterised over the slab around their plane ----

// The slab offsetLo - w < normal . q < offsetHi + w around a triangle's plane, which holds its band
// of half width w, walked along `axis`, the normal's largest component. A degenerate triangle (no
// normal) gets a plane through its longest side instead (its band lies in that slab too).
struct TrianglePlane {
  Vector3d normal;  // unit
  double offsetLo = 0, offsetHi = 0;
  int axis = 2, u = 0, v = 1;
  double inverseAxis = 1;  // 1 / normal[axis]
  bool degenerate = false;

  TrianglePlane(const Vector3d& a, const Vector3d& b, const Vector3d& c) {
    const Vector3d sides[3] = {b - a, c - b, a - c};
    int longest = 0;
    for (int i = 1; i < 3; ++i) {
      if (sides[i].lengthSquared() > sides[longest].lengthSquared()) longest = i;
    }
    const double longest2 = sides[longest].lengthSquared();
    const Vector3d n = sides[0].cross(c - a);
    const double n2 = n.lengthSquared();
    degenerate = !(n2 > 1e-24 * longest2 * longest2);
    if (!degenerate) {
      normal = n / std::sqrt(n2);
    } else if (longest2 > 0) {
      const Vector3d& d = sides[longest];
      int least = 0;
      for (int i = 1; i < 3; ++i) {
        if (std::abs(d[i]) < std::abs(d[least])) least = i;
      }
      Vector3d unit;
      unit[least] = 1;
      normal = d.cross(unit).normalized();
    } else {
      normal = {0, 0, 1};
    }
    const double oa = normal.dot(a), ob = normal.dot(b), oc = normal.dot(c);
    offsetLo = std::min({oa, ob, oc});
    offsetHi = std::max({oa, ob, oc});
    for (int i = 0; i < 3; ++i) {
      if (std::abs(normal[i]) > std::abs(normal[axis])) axis = i;
    }
    u = (axis + 1) % 3;
    v = (axis + 2) % 3;
    inverseAxis = 1 / normal[axis];
  }

  // Axis coordinates of the slab widened by halfWidth over [u0, u1] x [v0, v1].
  std::pair<double, double> span(double u0, double u1, double v0, double v1, double halfWidth) const {
    const double nu = normal[u], nv = normal[v];
    const double lo = std::min(nu * u0, nu * u1) + std::min(nv * v0, nv * v1);
    const double hi = std::max(nu * u0, nu * u1) + std::max(nv * v0, nv * v1);
    const double t0 = (offsetLo - halfWidth - hi) * inverseAxis, t1 = (offsetHi + halfWidth - lo) * inverseAxis;
    return {std::min(t0, t1), std::max(t0, t1)};
  }

  // A lower bound of the distance from p to the triangle: its gap to the slab's plane.
  double planeGap(const Vector3d& p) const {
    const double s = normal.dot(p);
    return std::max({0.0, s - offsetHi, offsetLo - s});
  }
};

// A triangle prepared for many distance queries. A degenerate one is measured as its three sides.
struct PreparedTriangle : TrianglePlane {
  // Where the nearest point to a query point lies: a corner (0, 1, 2), a side or inside.
  enum Feature { kSide = 3, kInside = 4 };
  struct Nearest {
    double distance2;
    int feature;
  };

  Vector3d corners[3];
  Vector3d sides[3];              // corner i -> corner i + 1
  double inverseLength2[3] = {};  // of the sides; 0 for a side of length 0
  Vector3d dualB, dualC;          // (p - a) . dualB: barycentric weight of corner 1 in p's projection
  double altitude[3] = {};        // from each corner to the opposite side's line

  PreparedTriangle(const Vector3d& a, const Vector3d& b, const Vector3d& c)
      : TrianglePlane(a, b, c), corners{a, b, c}, sides{b - a, c - b, a - c} {
    for (int i = 0; i < 3; ++i) {
      const double length2 = sides[i].lengthSquared();
      inverseLength2[i] = length2 > 0 ? 1 / length2 : 0;
    }
    if (!degenerate) {
      const Vector3d n = sides[0].cross(c - a);
      dualB = (c - a).cross(n) / n.lengthSquared();
      dualC = n.cross(sides[0]) / n.lengthSquared();
      for (int i = 0; i < 3; ++i) altitude[i] = n.length() * std::sqrt(inverseLength2[(i + 1) % 3]);
    }
  }

  // Lower bound of the squared distance from a point with this height and these weights: a
  // negative weight puts its projection that far (times the altitude) beyond the opposite side.
  double lowerBound2(double height, double wa, double wb, double wc) const {
    const double beyond = std::max({0.0, -wa * altitude[0], -wb * altitude[1], -wc * altitude[2]});
    return height * height + beyond * beyond;
  }

  // Nearest point to p, given p's height over the plane and the barycentric weights of its
  // projection (for a degenerate triangle, from p alone).
  Nearest nearest(const Vector3d& p, double height, double wa, double wb, double wc) const {
    if (!degenerate && wa >= 0 && wb >= 0 && wc >= 0) return {height * height, kInside};
    // Projected outside: the nearest point lies on a side the projection is beyond.
    const bool beyond[3] = {degenerate || wc < 0, degenerate || wa < 0, degenerate || wb < 0};
    Nearest best{AxisAlignedBox3d::kInf, kSide};
    for (int i = 0; i < 3; ++i) {
      if (!beyond[i]) continue;
      const Vector3d d = p - corners[i];
      const double t = d.dot(sides[i]) * inverseLength2[i];
      // At a corner the distance is computed from the corner itself, so that every triangle around
      // it gets the same value.
      const int corner = t <= kCornerParameter ? i : (t >= 1 - kCornerParameter ? (i + 1) % 3 : -1);
      const Nearest here = corner < 0 ? Nearest{(d - sides[i] * t).lengthSquared(), kSide}
                                      : Nearest{(p - corners[corner]).lengthSquared(), corner};
      if (here.distance2 < best.distance2) best = here;
    }
    return best;
  }

  // The angle the triangle spans around its nearest point (2 pi inside, pi on a side, the corner's
  // angle at a corner; 0 for a degenerate triangle, which has no side). Summed over the triangles
  // at the same nearest point these weights give the angle-weighted pseudo-normal, whose side of a
  // point is the point's side of the surface.
  double angle(int feature) const {
    if (degenerate) return 0;
    if (feature == kInside) return 2 * std::numbers::pi;
    if (feature == kSide) return std::numbers::pi;
    const Vector3d& out = sides[feature];
    const Vector3d in = -sides[(feature + 2) % 3];
    return std::atan2(out.cross(in).length(), out.dot(in));
  }
};

// floor and ceil of values well inside the int range; std::floor and std::ceil are calls on plain
// x86-64, and these run for every column.
inline std::int32_t floorToInt(double x) {
  const auto i = static_cast<std::int32_t>(x);
  return i - (double(i) > x);
}
inline std::int32_t ceilToInt(double x) {
  const auto i = static_cast<std::int32_t>(x);
  return i + (double(i) < x);
}

// Lattice box [lo, hi] (inclusive) of the points closer than `band` to the triangle's box.
struct LatticeBox {
  std::array<std::int32_t, 3> lo, hi;
};

LatticeBox bandBox(const Vector3d& a, const Vector3d& b, const Vector3d& c, double band) {
  LatticeBox box;
  for (int axis = 0; axis < 3; ++axis) {
    box.lo[axis] = ceilToInt(std::min({a[axis], b[axis], c[axis]}) - band - kSlack);
    box.hi[axis] = floorToInt(std::max({a[axis], b[axis], c[axis]}) + band + kSlack);
  }
  return box;
}

// Integer range [first, last] of a slab span clipped to [lo, hi]; empty when first > last.
inline std::pair<std::int32_t, std::int32_t> clip(std::pair<double, double> span, std::int32_t lo, std::int32_t hi) {
  return {std::max(ceilToInt(std::max(span.first, lo - 1.0)), lo),
          std::min(floorToInt(std::min(span.second, hi + 1.0)), hi)};
}

// A triangle reaching a tile, as one 128-bit key ordered by tile, then triangle (the offset tile
// coordinates, then the triangle, 32 bits each), so the binning sort compares single integers.
class TileRef {
 public:
  TileRef() = default;
  TileRef(const std::array<std::int32_t, 3>& tile, std::int32_t triangle) {
    for (int axis = 0; axis < 3; ++axis) key_ = key_ << 32 | (std::uint32_t(tile[axis]) ^ 0x80000000u);
    key_ = key_ << 32 | std::uint32_t(triangle);
  }
  std::int32_t tile(int axis) const { return std::int32_t(std::uint32_t(key_ >> (96 - 32 * axis)) ^ 0x80000000u); }
  std::int32_t triangle() const { return std::int32_t(std::uint32_t(key_)); }
  bool sameTile(const TileRef& o) const { return key_ >> 32 == o.key_ >> 32; }
  bool operator<(const TileRef& o) const { return key_ < o.key_; }

 private:
  UInt128 key_ = 0;
};

// The tiles the triangle's band reaches.
void addTileRefs(const LatticeMesh& m, std::int32_t t, double band, std::vector<TileRef>& out) {
  const Index3i& tri = m.triangles[t];
  const Vector3d &a = m.points[tri[0]], &b = m.points[tri[1]], &c = m.points[tri[2]];
  const LatticeBox box = bandBox(a, b, c, band);
  std::array<std::int32_t, 3> lo, hi;
  for (int axis = 0; axis < 3; ++axis) {
    lo[axis] = box.lo[axis] >> kTileBits;
    hi[axis] = box.hi[axis] >> kTileBits;
  }
  if (lo == hi) {  // most small triangles
    out.emplace_back(lo, t);
    return;
  }
  const TrianglePlane slab(a, b, c);
  const int u = slab.u, v = slab.v, k = slab.axis;
  for (std::int32_t tu = lo[u]; tu <= hi[u]; ++tu) {
    for (std::int32_t tv = lo[v]; tv <= hi[v]; ++tv) {
      const double u0 = std::max(box.lo[u], tu * kTile), u1 = std::min(box.hi[u], tu * kTile + kTile - 1);
      const double v0 = std::max(box.lo[v], tv * kTile), v1 = std::min(box.hi[v], tv * kTile + kTile - 1);
      const auto [k0, k1] = clip(slab.span(u0, u1, v0, v1, band + kSlack), box.lo[k], box.hi[k]);
      if (k0 > k1) continue;
      for (std::int32_t tk = k0 >> kTileBits; tk <= k1 >> kTileBits; ++tk) {
        std::array<std::int32_t, 3> tile;
        tile[u] = tu;
        tile[v] = tv;
        tile[k] = tk;
        out.emplace_back(tile, t);
      }
    }
  }
}

struct TileScratch {
  std::array<double, kTilePoints> best;  // squared distance to the nearest triangle
  // Sum of angle * height over the triangles at that distance: its sign is the point's side.
  std::array<double, kTilePoints> side;
  std::array<std::int32_t, kTilePoints> winding;
  NarrowBandBlock block;
};

// Lowers best[] at the tile's points in the triangle's band.
void rasterise(const LatticeMesh& m, const Index3i& tri, const Vector3d& origin, double band, TileScratch& s) {
  const PreparedTriangle t(m.points[tri[0]] - origin, m.points[tri[1]] - origin, m.points[tri[2]] - origin);
  LatticeBox box = bandBox(t.corners[0], t.corners[1], t.corners[2], band);
  for (int axis = 0; axis < 3; ++axis) {
    box.lo[axis] = std::max(box.lo[axis], 0);
    box.hi[axis] = std::min(box.hi[axis], kTile - 1);
  }
  constexpr std::array<int, 3> kStride{kTile * kTile, kTile, 1};
  const int u = t.u, v = t.v, k = t.axis;
  Vector3d along;
  along[k] = 1;
  // Height and barycentric weights are linear along a column.
  const double stepHeight = t.normal[k], stepB = t.dualB[k], stepC = t.dualC[k];
  for (int qu = box.lo[u]; qu <= box.hi[u]; ++qu) {
    for (int qv = box.lo[v]; qv <= box.hi[v]; ++qv) {
      const auto [k0, k1] = clip(t.span(qu, qu, qv, qv, band + kSlack), box.lo[k], box.hi[k]);
      Vector3d start;
      start[u] = qu;
      start[v] = qv;
      const Vector3d fromA = start + along * double(k0) - t.corners[0];
      double height = t.normal.dot(fromA), wb = t.dualB.dot(fromA), wc = t.dualC.dot(fromA);
      std::size_t index = static_cast<std::size_t>(qu * kStride[u] + qv * kStride[v] + k0 * kStride[k]);
      for (int qk = k0; qk <= k1;
           ++qk, index += static_cast<std::size_t>(kStride[k]), height += stepHeight, wb += stepB, wc += stepC) {
        const Vector3d p = start + along * double(qk);
        const double wa = 1 - wb - wc;
        const double gap2 = t.degenerate ? t.planeGap(p) * t.planeGap(p) : t.lowerBound2(height, wa, wb, wc);
        if (gap2 > s.best[index] + kTie) continue;
        const PreparedTriangle::Nearest nearest = t.nearest(p, height, wa, wb, wc);
        if (nearest.distance2 > s.best[index] + kTie) continue;
        // The nearest point lies in the plane, so the height is the side of it too.
        const double side = t.angle(nearest.feature) * height;
        s.side[index] = nearest.distance2 < s.best[index] - kTie ? side : s.side[index] + side;
        s.best[index] = std::min(s.best[index], nearest.distance2);
      }
    }
  }
}

// Hands the tile's blocks that hold band points to the sink.
void fillTile(const LatticeMesh& m, const Windings& windings, std::span<const TileRef> refs, double cellSize,
              double band, TileScratch& s, const NarrowBandSink& sink) {
  std::array<std::int32_t, 3> origin;
  for (int axis = 0; axis < 3; ++axis) origin[axis] = refs.front().tile(axis) * kTile;
  tileWindings(windings, origin, s.winding);
  const double band2 = band * band;
  s.best.fill(band2);
  s.side.fill(0);
  const Vector3d corner{double(origin[0]), double(origin[1]), double(origin[2])};
  for (const TileRef& ref : refs) rasterise(m, m.triangles[ref.triangle()], corner, band, s);

  const float outside = static_cast<float>(band * cellSize);
  const double sideTolerance =
      kSideTolerance + kSideToleranceRelative * std::max({std::abs(corner.x), std::abs(corner.y), std::abs(corner.z)});
  NarrowBandBlock& block = s.block;
  for (int bx = 0; bx < kTile; bx += kBlock) {
    for (int by = 0; by < kTile; by += kBlock) {
      for (int bz = 0; bz < kTile; bz += kBlock) {
        block.inBand.fill(0);
        for (int x = 0, p = 0; x < kBlock; ++x) {
          for (int y = 0; y < kBlock; ++y) {
            for (int z = 0; z < kBlock; ++z, ++p) {
              const std::size_t t = static_cast<std::size_t>(((bx + x) * kTile + by + y) * kTile + bz + z);
              const std::int32_t winding = s.winding[t];
              const float sign = winding != 0 ? -1.0f : 1.0f;
              // Inside, the nearest surface bounds the solid only if the winding behind it is zero;
              // otherwise it is buried (overlapping parts) and the point is deep inside.
              const double evidence = s.side[t] / (2 * std::numbers::pi);
              const int side = evidence > sideTolerance ? 1 : (evidence < -sideTolerance ? -1 : 0);
              const bool buried = winding != 0 && side != 0 && winding + side != 0;
              if (s.best[t] < band2 && !buried) {
                // Inside reads below zero also on the surface itself: the mesher tests value < 0.
                const float distance = static_cast<float>(std::sqrt(s.best[t]) * cellSize);
                block.values[p] = sign * (winding != 0 ? std::max(distance, std::numeric_limits<float>::min()) : distance);
                block.inBand[p / 64] |= std::uint64_t{1} << (p % 64);
              } else {
                block.values[p] = sign * outside;
              }
            }
          }
        }
        if (std::all_of(block.inBand.begin(), block.inBand.end(), [](std::uint64_t w) { return w == 0; })) continue;
        block.origin = {origin[0] + bx, origin[1] + by, origin[2] + bz};
        sink(block);
      }
    }
  }
}

}  // namespace

bool isClosedOrientedSurface(const DMesh3& mesh) {
  std::vector<std::uint64_t> hashes(static_cast<std::size_t>(mesh.maxVertexId()));
  tbb::parallel_for(tbb::blocked_range<int>(0, mesh.maxVertexId(), 4096), [&](const auto& r) {
    for (int v = r.begin(); v < r.end(); ++v) {
      if (!mesh.isVertex(v)) continue;
      const Vector3d p = mesh.vertex(v);
      std::uint64_t h = 0;
      for (int axis = 0; axis < 3; ++axis) h = mix(h ^ std::bit_cast<std::uint64_t>(p[axis] + 0.0));  // -0 as 0
      hashes[v] = h;
    }
  });
  // Each side a -> b adds the hash of {a, b} with the sign of its direction: matched sides cancel.
  const std::uint64_t sum = tbb::parallel_reduce(
      tbb::blocked_range<int>(0, mesh.maxTriangleId(), 4096), std::uint64_t{0},
      [&](const auto& r, std::uint64_t acc) {
        for (int t = r.begin(); t < r.end(); ++t) {
          if (!mesh.isTriangle(t)) continue;
          const Index3i tri = mesh.triangle(t);
          for (int side = 0; side < 3; ++side) {
            const std::uint64_t a = hashes[tri[side]], b = hashes[tri[(side + 1) % 3]];
            if (a < b) acc += mix(a ^ mix(b));
            if (a > b) acc -= mix(b ^ mix(a));
          }
        }
        return acc;
      },
      std::plus<>());
  return sum == 0;
}

void narrowBandDistance(const DMesh3& mesh, double cellSize, double bandCells, const NarrowBandSink& sink) {
  const LatticeMesh m = latticeMesh(mesh, cellSize);
  const Windings windings = columnWindings(m);
  std::vector<TileRef> refs = collectPerTriangle<TileRef>(m.triangles.size(), [&](std::size_t t, auto& out) {
    addTileRefs(m, static_cast<std::int32_t>(t), bandCells, out);
  });
  tbb::parallel_sort(refs.begin(), refs.end());
  std::vector<std::size_t> runs;  // first ref of each tile, then the end
  for (std::size_t r = 0; r < refs.size(); ++r) {
    if (r == 0 || !refs[r].sameTile(refs[r - 1])) runs.push_back(r);
  }
  runs.push_back(refs.size());

  tbb::enumerable_thread_specific<TileScratch> scratch;
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, runs.size() - 1, 1), [&](const auto& r) {
    TileScratch& s = scratch.local();
    for (std::size_t i = r.begin(); i < r.end(); ++i) {
      const std::span<const TileRef> tile(refs.data() + runs[i], runs[i + 1] - runs[i]);
      fillTile(m, windings, tile, cellSize, bandCells, s, sink);
    }
  });
}

}  // namespace morvane
