/*
 * Builds a binary tree of bounding boxes over a mesh's live triangles and uses it to find the
 * nearest ray hit or the closest surface point. Nodes sit in preorder: a left child directly
 * follows its parent, and the parent stores the index of the right child. Queries walk the tree
 * nearer child first and drop boxes beyond the best result so far. Leaves read positions through
 * mesh_ at query time, so after vertices move, refit or refitAll must run before the next query.
 * Both keep the tree's structure and recompute boxes only, so a change of triangles needs a new
 * build.
 */
#include "kernel/DMeshAABBTree3.h"

#include <tbb/parallel_for.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_invoke.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace morvane {
namespace {

// Both leafCounts and buildRange stop splitting at this size; if they disagreed, the precomputed
// right-child indices would be wrong.
constexpr int kLeafSize = 4;
constexpr int kParallelBuildSize = 1 << 13;

// Leaves of a subtree of n triangles, for the median split used below (left gets n / 2). Returns
// (leaves(n), leaves(n + 1)) so the recursion visits O(log n) sizes.
std::pair<std::int64_t, std::int64_t> leafCounts(std::int64_t n) {
  // For n up to 3, both n and n + 1 triangles fit in one leaf. With n = 4 only the first does,
  // which is why the line for fn tests the leaf size again.
  if (n + 1 <= kLeafSize) return {1, 1};
  const auto [a, b] = leafCounts(n / 2);  // leaves(k), leaves(k + 1) with k = n / 2
  const bool even = n % 2 == 0;
  const std::int64_t fn = n <= kLeafSize ? 1 : (even ? 2 * a : a + b);
  // An odd size splits into k and k + 1, an even one into equal halves. For n = 9, leafCounts(4)
  // gives (1, 2), so 9 triangles make 1 + 2 = 3 leaves and 10 make 2 * 2 = 4.
  const std::int64_t fn1 = even ? a + b : 2 * b;
  return {fn, fn1};
}

// Every inner node has two children, so L leaves imply 2L - 1 nodes; 9 triangles give 3 leaves and
// 5 nodes.
int subtreeNodes(int n) { return static_cast<int>(2 * leafCounts(n).first - 1); }

// Box slack so that rounding in the triangle tests can never put a hit or a closest point outside
// its leaf's box; far below any geometric feature.
double boxSlack(const Vector3d& mn, const Vector3d& mx) {
  const double m = std::max({std::abs(mn.x), std::abs(mn.y), std::abs(mn.z), std::abs(mx.x), std::abs(mx.y),
                             std::abs(mx.z)});
  // The slack grows with the largest coordinate because rounding error does too: about 1e-6 for a
  // box reaching 1000, and never below 1e-9.
  return 1e-9 * (1.0 + m);
}

// Callers must write the test as entry <= limit; the inverted form, entry > limit, is also false
// for NaN and would let a miss through.
constexpr double kMiss = std::numeric_limits<double>::quiet_NaN();

// Entry distance of the ray into the box (slab test), or kMiss, which compares false against any
// distance limit (an infinite limit included).
double rayBoxEntry(const Vector3d& o, const Vector3d& d, const Vector3d& invD, const Vector3d& mn,
                   const Vector3d& mx) {
  const double e = boxSlack(mn, mx);
  // Starting at 0 rather than minus infinity rejects boxes behind the origin and gives entry 0
  // when the origin is inside.
  double t0 = 0, t1 = std::numeric_limits<double>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const double lo = mn[axis] - e, hi = mx[axis] + e;
    // A ray parallel to this slab either stays within it or never enters. Multiplying by the
    // infinite inverse could give 0 * infinity, a NaN, so the axis is decided by the origin alone.
    if (d[axis] == 0) {
      if (o[axis] < lo || o[axis] > hi) return kMiss;
      continue;
    }
    double a = (lo - o[axis]) * invD[axis], b = (hi - o[axis]) * invD[axis];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return kMiss;
  }
  return t0;
}

// Gives 0 inside the widened box. Outside, it is a lower bound on the squared distance to anything
// in the box, which is what allows findNearestTriangle to prune by it.
double pointBoxDistanceSquared(const Vector3d& p, const Vector3d& mn, const Vector3d& mx) {
  const double e = boxSlack(mn, mx);
  double sum = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const double d = std::max({mn[axis] - e - p[axis], 0.0, p[axis] - mx[axis] - e});
    sum += d * d;
  }
  return sum;
}

}  // namespace

// Solves for the hit in barycentric form, with u the weight of b and v the weight of c. The sign
// of det is not tested, so both faces of a triangle are hit. The distance is in multiples of the
// direction's length, and the caller fills in the triangle id, left at -1 here.
std::optional<TriangleRayHit> rayTriangleIntersection(const Ray3d& ray, const Vector3d& a, const Vector3d& b,
                                              const Vector3d& c) {
  const Vector3d e1 = b - a, e2 = c - a;
  const Vector3d p = ray.direction.cross(e2);
  const double det = e1.dot(p);
  // The determinant is zero when the ray runs parallel to the plane or the triangle has no area.
  if (det == 0 || !std::isfinite(det)) return std::nullopt;
  const double inv = 1.0 / det;
  const Vector3d s = ray.origin - a;
  const double u = s.dot(p) * inv;
  if (u < 0 || u > 1) return std::nullopt;
  const Vector3d q = s.cross(e1);
  const double v = ray.direction.dot(q) * inv;
  if (v < 0 || u + v > 1) return std::nullopt;
  const double t = e2.dot(q) * inv;
  // Written as a negation so that a NaN distance is rejected along with hits behind the origin.
  if (!(t >= 0)) return std::nullopt;
  return TriangleRayHit{-1, t, {1 - u - v, u, v}, ray.origin + ray.direction * t};
}

// Finds which corner, edge or interior region p projects into, testing in an order where later
// cases rely on earlier ones having returned. For a = (0,0,0), b = (4,0,0), c = (0,4,0) and p =
// (1,-2,0), d1 = 4, d3 = -12 and vc = -128, so edge ab is chosen with v = 4 / 16 = 0.25, giving
// the point (1,0,0) at squared distance 4.
ClosestPoint closestPointOnTriangle(const Vector3d& p, const Vector3d& a, const Vector3d& b, const Vector3d& c) {
  auto result = [&](double wa, double wb, double wc) {
    const Vector3d q = a * wa + b * wb + c * wc;
    return ClosestPoint{-1, distanceSquared(p, q), {wa, wb, wc}, q};
  };
  const Vector3d ab = b - a, ac = c - a, ap = p - a;
  const double d1 = ab.dot(ap), d2 = ac.dot(ap);
  if (d1 <= 0 && d2 <= 0) return result(1, 0, 0);
  const Vector3d bp = p - b;
  const double d3 = ab.dot(bp), d4 = ac.dot(bp);
  if (d3 >= 0 && d4 <= d3) return result(0, 1, 0);
  const double vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) {
    const double v = d1 / (d1 - d3);
    return result(1 - v, v, 0);
  }
  const Vector3d cp = p - c;
  const double d5 = ab.dot(cp), d6 = ac.dot(cp);
  if (d6 >= 0 && d5 <= d6) return result(0, 0, 1);
  const double vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) {
    const double w = d2 / (d2 - d6);
    return result(1 - w, 0, w);
  }
  const double va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
    const double w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
    return result(0, 1 - w, w);
  }
  // Here p projects inside, and va, vb and vc are the unscaled weights of a, b and c; dividing by
  // their sum makes them add up to 1.
  const double denom = va + vb + vc;
  if (!(denom > 0)) return result(1, 0, 0);  // degenerate triangle: its corner a
  const double v = vb / denom, w = vc / denom;
  return result(1 - v - w, v, w);
}

KernelResult<DMeshAABBTree3> DMeshAABBTree3::build(const DMesh3& mesh) {
  // Positions must be finite before the split, since a NaN centroid would give nth_element an
  // inconsistent ordering.
  for (int v = 0; v < mesh.maxVertexId(); ++v) {
    if (mesh.isVertex(v) && !mesh.vertex(v).isFinite()) {
      return kernelError(KernelErrorCode::InvalidArgument, "a vertex position is not finite");
    }
  }
  DMeshAABBTree3 tree(mesh);
  const int nt = mesh.maxTriangleId();
  tree.triangleSlotsAtBuild_ = nt;
  tree.triangles_.reserve(mesh.triangleCount());
  for (int t = 0; t < nt; ++t) {
    if (mesh.isTriangle(t)) tree.triangles_.push_back(t);
  }
  const int m = static_cast<int>(tree.triangles_.size());

  // Vertex -> triangle lists for the refit.
  const int nv = mesh.maxVertexId();
  // Counts go one slot late so that the running sum turns them into start offsets: counts 2, 0, 3
  // become 0, 2, 2, 5. The triangles of v then occupy vertexTriangleStart_[v] up to, but not
  // including, vertexTriangleStart_[v + 1].
  tree.vertexTriangleStart_.assign(nv + 1, 0);
  for (int t : tree.triangles_) {
    for (int v : mesh.triangle(t)) ++tree.vertexTriangleStart_[v + 1];
  }
  for (int v = 0; v < nv; ++v) tree.vertexTriangleStart_[v + 1] += tree.vertexTriangleStart_[v];
  tree.vertexTriangles_.resize(tree.vertexTriangleStart_[nv]);
  {
    std::vector<std::int32_t> cursor(tree.vertexTriangleStart_.begin(), tree.vertexTriangleStart_.end() - 1);
    for (int t : tree.triangles_) {
      for (int v : mesh.triangle(t)) tree.vertexTriangles_[cursor[v]++] = t;
    }
  }

  // Indexed by triangle id, so free slots need an entry too and keep -1.
  tree.triangleLeaf_.assign(nt, -1);
  if (m == 0) return tree;
  // The exact node count is known up front, so nodes_ never grows during the recursion; references
  // into it stay valid and parallel branches can write their own nodes.
  const int nodes = subtreeNodes(m);
  tree.nodes_.resize(nodes);
  tree.parents_.assign(nodes, -1);
  tree.dirty_.assign(nodes, 0);
  tree.depth_.assign(nodes, 0);
  // Indexed by triangle id, not by position in triangles_, because buildRange reorders that array.
  std::vector<Vector3d> centroids(nt);
  tbb::parallel_for(tbb::blocked_range<int>(0, m, 1 << 12), [&](const tbb::blocked_range<int>& r) {
    for (int i = r.begin(); i < r.end(); ++i) {
      const int t = tree.triangles_[i];
      const Index3i tri = mesh.triangle(t);
      centroids[t] = (mesh.vertex(tri[0]) + mesh.vertex(tri[1]) + mesh.vertex(tri[2])) / 3.0;
    }
  });
  tree.buildRange(0, 0, m, centroids);
  tree.maxDepth_ = *std::max_element(tree.depth_.begin(), tree.depth_.end());
  return tree;
}

// Builds the subtree rooted at node over triangles_[begin, end), reordering that range so each
// leaf's triangles end up contiguous. Its nodes fill consecutive slots starting at node.
void DMeshAABBTree3::buildRange(int node, int begin, int end, std::vector<Vector3d>& centroids) {
  const int count = end - begin;
  Node& n = nodes_[node];
  if (count <= kLeafSize) {
    n.first = begin;
    n.count = count;
    for (int i = begin; i < end; ++i) triangleLeaf_[triangles_[i]] = node;
    fitLeaf(n);
    return;
  }
  AxisAlignedBox3d cbox;
  for (int i = begin; i < end; ++i) cbox.contain(centroids[triangles_[i]]);
  const Vector3d ext = cbox.diagonal();
  const int axis = ext.x >= ext.y && ext.x >= ext.z ? 0 : (ext.y >= ext.z ? 1 : 2);
  // The left half must get exactly count / 2 triangles, the split leafCounts assumes.
  const int mid = begin + count / 2;
  std::nth_element(triangles_.begin() + begin, triangles_.begin() + mid, triangles_.begin() + end, [&](int a, int b) {
    const double ca = centroids[a][axis], cb = centroids[b][axis];
    // Breaking ties by id gives a strict total order, so coincident centroids still split evenly
    // and the two halves do not depend on the incoming order.
    return ca < cb || (ca == cb && a < b);
  });
  const int left = node + 1;
  // Skips the whole left subtree. With count = 9 the left side has 4 triangles and one node, so
  // the right child is node + 2.
  const int right = node + 1 + subtreeNodes(count / 2);
  // The field first has two meanings: the right child in an inner node, and the start position in
  // triangles_ in a leaf. A count of 0 marks the inner node.
  n.first = right;
  n.count = 0;
  parents_[left] = node;
  parents_[right] = node;
  depth_[left] = depth_[right] = static_cast<std::uint8_t>(depth_[node] + 1);
  // The two halves touch disjoint triangle ranges, node slots and leaf entries, so they need no
  // locking.
  if (count > kParallelBuildSize) {
    tbb::parallel_invoke([&] { buildRange(left, begin, mid, centroids); },
                         [&] { buildRange(right, mid, end, centroids); });
  } else {
    buildRange(left, begin, mid, centroids);
    buildRange(right, mid, end, centroids);
  }
  fitInner(node);
}

// Stores the tight box of the current positions; the slack is added later, in the query tests.
void DMeshAABBTree3::fitLeaf(Node& n) const {
  AxisAlignedBox3d box;
  for (int i = n.first; i < n.first + n.count; ++i) {
    for (int v : mesh_->triangle(triangles_[i])) box.contain(mesh_->vertex(v));
  }
  n.min = box.min;
  n.max = box.max;
}

// Both child boxes must already be up to date, as only they are read, not the triangles below.
void DMeshAABBTree3::fitInner(int node) {
  Node& n = nodes_[node];
  const Node& l = nodes_[node + 1];
  const Node& r = nodes_[n.first];
  n.min = {std::min(l.min.x, r.min.x), std::min(l.min.y, r.min.y), std::min(l.min.z, r.min.z)};
  n.max = {std::max(l.max.x, r.max.x), std::max(l.max.y, r.max.y), std::max(l.max.z, r.max.z)};
}

// Returns the nearest hit within maxDistance, limit included, or nothing. The direction is
// normalized first, so distances are true lengths whatever the length of the ray's direction.
// Equal distances go to the smaller triangle id, making the answer independent of visiting order.
std::optional<TriangleRayHit> DMeshAABBTree3::findNearestHitTriangle(const Ray3d& ray, double maxDistance) const {
  const Vector3d dir = ray.direction.normalized();
  if (nodes_.empty() || !ray.origin.isFinite() || !dir.isFinite() || dir.lengthSquared() == 0 ||
      std::isnan(maxDistance)) {
    return std::nullopt;
  }
  const Ray3d unit{ray.origin, dir};
  const Vector3d inv{1.0 / dir.x, 1.0 / dir.y, 1.0 / dir.z};
  std::optional<TriangleRayHit> best;
  double bestT = maxDistance;
  std::vector<std::pair<int, double>> stack;
  stack.reserve(64);
  const double rootEntry = rayBoxEntry(ray.origin, dir, inv, nodes_[0].min, nodes_[0].max);
  if (rootEntry <= bestT) stack.push_back({0, rootEntry});
  while (!stack.empty()) {
    const auto [node, entry] = stack.back();
    stack.pop_back();
    // The limit may have shrunk since this node was pushed. Nodes at exactly bestT are still
    // visited, because they may hold an equal hit with a smaller id.
    if (entry > bestT) continue;
    const Node& n = nodes_[node];
    if (n.count > 0) {
      for (int i = n.first; i < n.first + n.count; ++i) {
        const int t = triangles_[i];
        const Index3i tri = mesh_->triangle(t);
        auto hit = rayTriangleIntersection(unit, mesh_->vertex(tri[0]), mesh_->vertex(tri[1]), mesh_->vertex(tri[2]));
        if (!hit || hit->distance > bestT) continue;
        // If triangles 7 and 3 are hit at the same distance, 3 wins in either order.
        if (best && hit->distance == best->distance && t > best->triangle) continue;
        hit->triangle = t;
        bestT = hit->distance;
        best = hit;
      }
      continue;
    }
    const int l = node + 1, r = n.first;
    const double el = rayBoxEntry(ray.origin, dir, inv, nodes_[l].min, nodes_[l].max);
    const double er = rayBoxEntry(ray.origin, dir, inv, nodes_[r].min, nodes_[r].max);
    // Nearer child on top of the stack.
    if (el <= er) {
      if (er <= bestT) stack.push_back({r, er});
      if (el <= bestT) stack.push_back({l, el});
    } else {
      // This branch also runs when either entry is NaN, so each child is still checked against the
      // limit by itself.
      if (el <= bestT) stack.push_back({l, el});
      if (er <= bestT) stack.push_back({r, er});
    }
  }
  return best;
}

// Uses the same traversal and tie rule as the ray query, but compares squared distances
// throughout, so the limit is squared once at the start.
std::optional<ClosestPoint> DMeshAABBTree3::findNearestTriangle(const Vector3d& p, double maxDistance) const {
  if (nodes_.empty() || !p.isFinite() || std::isnan(maxDistance)) return std::nullopt;
  std::optional<ClosestPoint> best;
  double bestD2 = maxDistance == AxisAlignedBox3d::kInf ? maxDistance : maxDistance * maxDistance;
  std::vector<std::pair<int, double>> stack;
  stack.reserve(64);
  const double rootD2 = pointBoxDistanceSquared(p, nodes_[0].min, nodes_[0].max);
  if (rootD2 <= bestD2) stack.push_back({0, rootD2});
  while (!stack.empty()) {
    const auto [node, d2] = stack.back();
    stack.pop_back();
    if (d2 > bestD2) continue;
    const Node& n = nodes_[node];
    if (n.count > 0) {
      for (int i = n.first; i < n.first + n.count; ++i) {
        const int t = triangles_[i];
        const Index3i tri = mesh_->triangle(t);
        ClosestPoint cp = closestPointOnTriangle(p, mesh_->vertex(tri[0]), mesh_->vertex(tri[1]), mesh_->vertex(tri[2]));
        if (cp.distanceSquared > bestD2) continue;
        if (best && cp.distanceSquared == best->distanceSquared && t > best->triangle) continue;
        cp.triangle = t;
        bestD2 = cp.distanceSquared;
        best = cp;
      }
      continue;
    }
    const int l = node + 1, r = n.first;
    const double dl = pointBoxDistanceSquared(p, nodes_[l].min, nodes_[l].max);
    const double dr = pointBoxDistanceSquared(p, nodes_[r].min, nodes_[r].max);
    // Visiting the nearer child first tends to shrink bestD2 early, so more of the farther side is
    // skipped.
    if (dl <= dr) {
      if (dr <= bestD2) stack.push_back({r, dr});
      if (dl <= bestD2) stack.push_back({l, dl});
    } else {
      if (dl <= bestD2) stack.push_back({l, dl});
      if (dr <= bestD2) stack.push_back({r, dr});
    }
  }
  return best;
}

// Updates just the leaves around the moved vertices and their ancestors. It writes node boxes and
// the shared dirty_ flags, so no query or other refit may run on the tree at the same time.
KernelStatus DMeshAABBTree3::refit(std::span<const std::int32_t> movedVertices) {
  assert(mesh_->maxTriangleId() == triangleSlotsAtBuild_);
  const int nv = static_cast<int>(vertexTriangleStart_.size()) - 1;
  // All input is checked before anything is written, so an error leaves the tree unchanged.
  // Vertices appended since the build fall outside nv and are refused.
  for (int v : movedVertices) {
    if (v < 0 || v >= nv || !mesh_->isVertex(v)) {
      return kernelError(KernelErrorCode::IndexOutOfRange, "refit names vertex " + std::to_string(v));
    }
    if (!mesh_->vertex(v).isFinite()) return kernelError(KernelErrorCode::InvalidArgument, "a moved vertex is not finite");
  }
  if (nodes_.empty()) return {};
  // Claims a node for this refit; true for the first claimer only.
  auto claim = [&](int node) {
    // Relaxed order is enough: the exchange only picks one winner per node, and the end of each
    // parallel loop makes the boxes visible to the next step. It also makes duplicate vertices
    // harmless.
    return std::atomic_ref<std::uint8_t>(dirty_[node]).exchange(1, std::memory_order_relaxed) == 0;
  };
  // The order of the joined lists varies between runs, which does not affect the resulting boxes.
  auto gather = [](tbb::enumerable_thread_specific<std::vector<std::int32_t>>& parts) {
    std::vector<std::int32_t> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };

  // Leaves holding a triangle of a moved vertex, refitted from the mesh.
  tbb::enumerable_thread_specific<std::vector<std::int32_t>> leafParts;
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, movedVertices.size(), 512), [&](const tbb::blocked_range<std::size_t>& r) {
    auto& local = leafParts.local();
    for (std::size_t i = r.begin(); i < r.end(); ++i) {
      const int v = movedVertices[i];
      for (int k = vertexTriangleStart_[v]; k < vertexTriangleStart_[v + 1]; ++k) {
        const int leaf = triangleLeaf_[vertexTriangles_[k]];
        if (claim(leaf)) {
          fitLeaf(nodes_[leaf]);
          local.push_back(leaf);
        }
      }
    }
  });
  const std::vector<std::int32_t> leaves = gather(leafParts);

  // Their ancestors, bucketed by depth and refitted deepest first, each depth in parallel.
  tbb::enumerable_thread_specific<std::vector<std::int32_t>> innerParts;
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, leaves.size(), 512), [&](const tbb::blocked_range<std::size_t>& r) {
    auto& local = innerParts.local();
    for (std::size_t i = r.begin(); i < r.end(); ++i) {
      // Climbing stops at the first ancestor already claimed, since whoever claimed it carries on
      // towards the root. Each ancestor is therefore listed once.
      for (int p = parents_[leaves[i]]; p >= 0 && claim(p); p = parents_[p]) local.push_back(p);
    }
  });
  const std::vector<std::int32_t> inner = gather(innerParts);
  // Counting sort by depth. With maxDepth_ = 2 and nodes at depths 0, 1, 1, the starts become 0,
  // 1, 3, 3, leaving depth 2 empty.
  std::vector<std::int32_t> depthStart(maxDepth_ + 2, 0);
  for (int node : inner) ++depthStart[depth_[node] + 1];
  for (int d = 0; d <= maxDepth_; ++d) depthStart[d + 1] += depthStart[d];
  std::vector<std::int32_t> byDepth(inner.size());
  {
    std::vector<std::int32_t> cursor(depthStart.begin(), depthStart.end() - 1);
    for (int node : inner) byDepth[cursor[depth_[node]]++] = node;
  }
  // Children lie one level deeper than their parent, so each level must finish before the next
  // shallower one reads its boxes.
  for (int d = maxDepth_; d >= 0; --d) {
    tbb::parallel_for(tbb::blocked_range<int>(depthStart[d], depthStart[d + 1], 1024), [&](const tbb::blocked_range<int>& r) {
      for (int i = r.begin(); i < r.end(); ++i) fitInner(byDepth[i]);
    });
  }
  // Clearing only the claimed flags avoids a pass over the whole tree; a flag left set would make
  // the next refit skip that node.
  for (int node : leaves) dirty_[node] = 0;
  for (int node : inner) dirty_[node] = 0;
  return {};
}

// Recomputes every box without needing a list of moved vertices. Positions are not checked here,
// so they must already be finite.
void DMeshAABBTree3::refitAll() {
  assert(mesh_->maxTriangleId() == triangleSlotsAtBuild_);
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, nodes_.size(), 1024), [&](const tbb::blocked_range<std::size_t>& r) {
    for (std::size_t i = r.begin(); i < r.end(); ++i) {
      if (nodes_[i].count > 0) fitLeaf(nodes_[i]);
    }
  });
  // Children have larger indices than their parent, so walking backwards fits both before they are
  // read.
  for (int node = static_cast<int>(nodes_.size()) - 1; node >= 0; --node) {
    if (nodes_[node].count == 0) fitInner(node);
  }
}

}  // namespace morvane
