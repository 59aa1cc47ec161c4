#pragma once
// MeshTopology: adjacency of a DMesh3 built in one pass (parallel where it pays): per-vertex
// triangle lists, the unique edges with the triangles on each side, each triangle's three edge
// ids, and the boundary. O(n) memory, O(n * valence) time. A snapshot: rebuild after editing the
// mesh's triangles.
//
// An edge is the unordered vertex pair of one or more triangle sides. It is manifold when exactly
// two triangles use it in opposite directions, boundary when one triangle does, non-manifold
// otherwise (three or more sides, two sides in the same direction, or a degenerate side a == b).
// Keeps a reference to the mesh, which must outlive it.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "kernel/DMesh3.h"

namespace morvane {

struct MeshEdge {
  std::int32_t a = -1, b = -1;  // in the winding of triangle t0
  std::int32_t t0 = -1;         // the smallest triangle id using the edge
  std::int32_t t1 = -1;         // the other triangle of a manifold edge, else -1
  bool nonManifold = false;
  bool isBoundary() const { return t1 < 0 && !nonManifold; }
};

class MeshTopology {
 public:
  explicit MeshTopology(const DMesh3& mesh);

  // Live triangles using vertex v, ascending.
  std::span<const std::int32_t> vertexTriangles(int v) const {
    return {vertexTriangles_.data() + vertexStart_[v], vertexTriangles_.data() + vertexStart_[v + 1]};
  }
  // Edge ids of triangle t's sides (a,b), (b,c), (c,a); -1 for a free slot.
  std::array<std::int32_t, 3> triangleEdges(int t) const {
    return {triangleEdges_[3 * t], triangleEdges_[3 * t + 1], triangleEdges_[3 * t + 2]};
  }
  std::span<const MeshEdge> edges() const { return edges_; }
  int boundaryEdgeCount() const { return boundaryEdges_; }
  int nonManifoldEdgeCount() const { return nonManifoldEdges_; }
  // Every edge manifold (no boundary, no non-manifold edge) and at least one triangle.
  bool isClosed() const { return boundaryEdges_ == 0 && nonManifoldEdges_ == 0 && !edges_.empty(); }
  // Vertices joined to v by an edge, ascending.
  std::vector<std::int32_t> vertexNeighbours(int v) const;
  // Boundary loops as vertex chains in the winding of their triangles (first vertex not repeated).
  // A boundary vertex where several loops touch is split arbitrarily but every boundary edge lands
  // in exactly one loop.
  std::vector<std::vector<std::int32_t>> boundaryLoops() const;

 private:
  const DMesh3* mesh_;
  std::vector<std::int32_t> vertexStart_;
  std::vector<std::int32_t> vertexTriangles_;
  std::vector<std::int32_t> triangleEdges_;
  std::vector<MeshEdge> edges_;
  int boundaryEdges_ = 0;
  int nonManifoldEdges_ = 0;
};

}  // namespace morvane
