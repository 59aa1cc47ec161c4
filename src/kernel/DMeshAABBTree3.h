#pragma once
// DMeshAABBTree3: bounding-box tree over the live triangles of a DMesh3, for exact nearest-hit ray
// queries and closest-point queries, with an incremental refit after vertices moved.
//
// Build: top-down, each node split at the median triangle centroid along its box's longest axis,
// leaves of at most 4 triangles, subtrees built in parallel with TBB; O(n log n). Nodes are laid out
// depth first, so a parent always precedes its children.
// Queries: exact, not approximated - the answer is the one a brute-force loop over every triangle
// gives with the same per-triangle test (rayTriangleIntersection, closestPointOnTriangle). Ties at
// equal distance go to the smallest triangle id. Queries may run concurrently with each other.
// Refit: refit(moved) rebuilds the boxes of the leaves holding triangles of the moved vertices and
// of their ancestors only, so its cost follows the moved count; topology must be unchanged since
// the build (rebuild after adding or removing triangles).
//
// The tree keeps a reference to the mesh: the mesh must outlive it and stay at the same address.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "kernel/DMesh3.h"
#include "kernel/Ray3d.h"

namespace morvane {

struct TriangleRayHit {
  int triangle = -1;
  double distance = 0;     // along the normalised ray direction
  Vector3d barycentric;    // weights of the triangle's corners a, b, c
  Vector3d point;
};

struct ClosestPoint {
  int triangle = -1;
  double distanceSquared = 0;
  Vector3d barycentric;
  Vector3d point;
};

// Moller-Trumbore against triangle (a, b, c), both sides; distance along the unit direction.
std::optional<TriangleRayHit> rayTriangleIntersection(const Ray3d& unitRay, const Vector3d& a, const Vector3d& b,
                                              const Vector3d& c);
// Closest point of triangle (a, b, c) to p (Ericson's region test).
ClosestPoint closestPointOnTriangle(const Vector3d& p, const Vector3d& a, const Vector3d& b, const Vector3d& c);

class DMeshAABBTree3 {
 public:
  // Refuses a mesh with non-finite positions.
  static KernelResult<DMeshAABBTree3> build(const DMesh3& mesh);

  const DMesh3& mesh() const { return *mesh_; }

  // Nearest hit within maxDistance (inclusive); none for a zero or non-finite direction.
  std::optional<TriangleRayHit> findNearestHitTriangle(const Ray3d& ray,
                                               double maxDistance = AxisAlignedBox3d::kInf) const;
  // Nearest triangle within maxDistance (inclusive); none for an empty mesh or a non-finite point.
  std::optional<ClosestPoint> findNearestTriangle(const Vector3d& p,
                                                  double maxDistance = AxisAlignedBox3d::kInf) const;

  // Refits after the given vertices moved. Refuses an id that is not a live vertex.
  KernelStatus refit(std::span<const std::int32_t> movedVertices);
  // Refits every box, in parallel.
  void refitAll();

  int nodeCount() const { return static_cast<int>(nodes_.size()); }

 private:
  struct Node {
    Vector3d min, max;
    std::int32_t first = 0;   // leaf: first slot in triangles_; inner: index of the right child
    std::int32_t count = 0;   // leaf: triangle count; inner: 0 (left child is the next node)
  };

  explicit DMeshAABBTree3(const DMesh3& mesh) : mesh_(&mesh) {}
  void buildRange(int node, int begin, int end, std::vector<Vector3d>& centroids);
  void fitLeaf(Node& node) const;
  void fitInner(int node);

  const DMesh3* mesh_;
  std::vector<Node> nodes_;
  std::vector<std::int32_t> parents_;
  std::vector<std::int32_t> triangles_;      // triangle ids, grouped by leaf
  std::vector<std::int32_t> triangleLeaf_;   // per triangle id: its leaf, -1 for a free slot
  std::vector<std::int32_t> vertexTriangleStart_;  // vertex -> triangles, CSR over the build's topology
  std::vector<std::int32_t> vertexTriangles_;
  std::vector<std::uint8_t> depth_;          // root 0; a median split keeps it near log2(n)
  std::vector<std::uint8_t> dirty_;          // refit scratch, all zero between calls
  int maxDepth_ = 0;
  int triangleSlotsAtBuild_ = 0;
};

}  // namespace morvane
