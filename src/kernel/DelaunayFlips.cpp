#include "kernel/DelaunayFlips.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_sort.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_set>

#include "kernel/Vector3d.h"

namespace morvane {
namespace {

constexpr int kMaxPasses = 8;
// Both new triangles' normals within this of the pair's normal (cos 15 degrees): on a curved
// surface a flip moves the surface a little, never folds it.
constexpr double kMinNormalAgreement = 0.966;
// A triangle whose normal is more than 60 degrees off the surface's (its corners' input normals)
// is folded over; a flip that mends it must give two triangles within that.
constexpr double kFoldAgreement = 0.5;
// Angle sums above 180 degrees by this much (in radians): equal-angle ties do not flip back
// and forth.
constexpr double kAngleSlack = 1e-6;

std::uint64_t edgeKey(unsigned int a, unsigned int b) {
  return std::uint64_t{std::min(a, b)} << 32 | std::max(a, b);
}

struct Surface {
  std::span<const float> positions;
  std::span<const float> normals;
  Vector3d at(unsigned int v) const {
    return {positions[3 * v], positions[3 * v + 1], positions[3 * v + 2]};
  }
  Vector3d normal(unsigned int v) const { return {normals[3 * v], normals[3 * v + 1], normals[3 * v + 2]}; }
  // Whether n (not zero) lies within the angle of cosine `agreement` of the unit direction d.
  static bool agrees(const Vector3d& n, const Vector3d& d, double agreement) {
    return n.dot(d) >= agreement * n.length();
  }
  // Angle at corner p of the triangle (p, q, r).
  double angle(unsigned int p, unsigned int q, unsigned int r) const {
    const Vector3d u = at(q) - at(p), w = at(r) - at(p);
    return std::atan2(u.cross(w).length(), u.dot(w));
  }
  Vector3d areaNormal(unsigned int a, unsigned int b, unsigned int c) const {
    return (at(b) - at(a)).cross(at(c) - at(a));
  }
};

// Whether the edge between side i1 (a -> b in t1 = (a, b, m)) and side i2 (b -> a in
// t2 = (b, a, x)) should flip, by the shape of the two triangles alone; the same either way round.
bool wantsFlip(const std::vector<unsigned int>& indices, const Surface& s, unsigned int i1, unsigned int i2) {
  auto corner = [&](unsigned int side, int k) { return indices[side - side % 3 + (side + k) % 3]; };
  const unsigned int a = corner(i1, 0), b = corner(i1, 1), m = corner(i1, 2);
  if (i1 / 3 == i2 / 3 || corner(i2, 0) != b || corner(i2, 1) != a) return false;  // opposite windings only
  const unsigned int x = corner(i2, 2);
  if (m == x) return false;
  // The surface's own side at the edge, from the input's normals.
  const Vector3d up = (s.normal(a) + s.normal(b)).normalized();
  const Vector3d n1 = s.areaNormal(m, a, x), n2 = s.areaNormal(m, x, b);
  if (!(n1.length() > 0 && n2.length() > 0 && up.length() > 0)) return false;
  const bool folded = !Surface::agrees(s.areaNormal(a, b, m), up, kFoldAgreement) ||
                      !Surface::agrees(s.areaNormal(b, a, x), up, kFoldAgreement);
  if (!folded && s.angle(m, a, b) + s.angle(x, b, a) <= std::numbers::pi + kAngleSlack) return false;
  const Vector3d pair = (s.areaNormal(a, b, m) + s.areaNormal(b, a, x)).normalized();
  const Vector3d keep = folded || !(pair.length() > 0) ? up : pair;
  const double agreement = folded ? kFoldAgreement : kMinNormalAgreement;
  return Surface::agrees(n1, keep, agreement) && Surface::agrees(n2, keep, agreement);
}

std::size_t flipPass(std::vector<unsigned int>& indices, const Surface& s) {
  // Sides by undirected edge, so the two sides of a manifold edge sit next to each other.
  std::vector<std::pair<std::uint64_t, unsigned int>> sides(indices.size());
  for (std::size_t i = 0; i < indices.size(); ++i) {
    const std::size_t next = i - i % 3 + (i + 1) % 3;
    sides[i] = {edgeKey(indices[i], indices[next]), static_cast<unsigned int>(i)};
  }
  tbb::parallel_sort(sides.begin(), sides.end());
  // The manifold edges (exactly two sides) that want a flip, judged in parallel.
  std::vector<char> wants(sides.size(), 0);
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, sides.size() > 0 ? sides.size() - 1 : 0, 4096),
                    [&](const tbb::blocked_range<std::size_t>& r) {
                      for (std::size_t i = r.begin(); i < r.end(); ++i) {
                        const std::uint64_t key = sides[i].first;
                        if (sides[i + 1].first != key || (i > 0 && sides[i - 1].first == key) ||
                            (i + 2 < sides.size() && sides[i + 2].first == key))
                          continue;
                        wants[i] = wantsFlip(indices, s, sides[i].second, sides[i + 1].second);
                      }
                    });
  // Edges made in this pass; those of the pass's start are found in `sides`.
  std::unordered_set<std::uint64_t> made;
  auto exists = [&](std::uint64_t key) {
    const auto it = std::lower_bound(sides.begin(), sides.end(), std::make_pair(key, 0u));
    return (it != sides.end() && it->first == key) || made.contains(key);
  };
  // Flips of disjoint pairs, in edge order: a triangle flipped once waits for the next pass.
  std::vector<char> touched(indices.size() / 3, 0);
  std::size_t flips = 0;
  for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
    if (!wants[i]) continue;
    const unsigned int i1 = sides[i].second, i2 = sides[i + 1].second;
    if (touched[i1 / 3] || touched[i2 / 3]) continue;
    auto corner = [&](unsigned int side, int k) { return indices[side - side % 3 + (side + k) % 3]; };
    const unsigned int a = corner(i1, 0), b = corner(i1, 1), m = corner(i1, 2), x = corner(i2, 2);
    if (exists(edgeKey(m, x))) continue;
    const unsigned int t1 = i1 / 3, t2 = i2 / 3;
    indices[3 * t1] = m, indices[3 * t1 + 1] = a, indices[3 * t1 + 2] = x;
    indices[3 * t2] = m, indices[3 * t2 + 1] = x, indices[3 * t2 + 2] = b;
    made.insert(edgeKey(m, x));
    touched[t1] = touched[t2] = 1;
    ++flips;
  }
  return flips;
}

}  // namespace

std::size_t delaunayFlips(std::vector<unsigned int>& indices, std::span<const float> positions,
                          std::span<const float> normals) {
  const Surface surface{positions, normals};
  std::size_t total = 0;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const std::size_t flips = flipPass(indices, surface);
    total += flips;
    if (flips == 0) break;
  }
  return total;
}

}  // namespace morvane
