#pragma once
// DMesh3: the kernel's indexed triangle mesh. Double-precision positions; optional per-vertex
// normals (float3), RGB colours (float3) and texture coordinates (float2); 32-bit triangles wound
// so that (b - a) x (c - a) points out of the solid.
//
// Storage is flat (three values per vertex for positions, normals and colours, two for uvs, three
// per triangle) and keeps free slots after removals until compactCopy(). Each vertex carries the
// number of triangles that use it, so removing a used vertex is caught and unreferenced vertices
// are cheap to drop. Adjacency (vertex-triangle lists, edges, boundary) lives in MeshTopology,
// built on demand.
//
// Data from outside comes in through fromArrays()/fromBuffers(), which check every index and array
// length and return an error for bad input. The editing calls below assert their preconditions
// (programmer errors). Setters for distinct vertices may run concurrently; anything that adds or
// removes elements may not.

#include <cstdint>
#include <span>
#include <vector>

#include "kernel/AxisAlignedBox3d.h"
#include "kernel/Index3i.h"
#include "kernel/KernelResult.h"
#include "kernel/Vector2f.h"
#include "kernel/Vector3d.h"
#include "kernel/Vector3f.h"

namespace morvane {

// Which optional per-vertex attributes a mesh has, or a copy should keep.
struct MeshAttributes {
  bool normals = false;
  bool colors = false;
  bool uvs = false;

  static constexpr MeshAttributes all() { return {true, true, true}; }
  static constexpr MeshAttributes none() { return {}; }
  constexpr bool operator==(const MeshAttributes&) const = default;
};

// Flat arrays handed to DMesh3::fromBuffers by move: positions 3 per vertex, triangles 3 per
// triangle; normals and colours empty or 3 per vertex, uvs empty or 2 per vertex.
struct DMesh3Buffers {
  std::vector<double> positions;
  std::vector<std::int32_t> triangles;
  std::vector<float> normals;
  std::vector<float> colors;
  std::vector<float> uvs;
};

// Old-to-new index maps of a compactCopy(); -1 for a free slot.
struct CompactMaps {
  std::vector<std::int32_t> vertices;
  std::vector<std::int32_t> triangles;
};

class DMesh3 {
 public:
  DMesh3() = default;
  explicit DMesh3(MeshAttributes attributes);

  // Validated construction. Attribute spans are empty (attribute off) or hold exactly one entry
  // per position; triangles holds three indices per triangle, each naming a position. Returns
  // LengthMismatch or IndexOutOfRange otherwise, BudgetExceeded past kMaxMeshElements.
  static KernelResult<DMesh3> fromArrays(std::span<const Vector3d> positions,
                                         std::span<const std::int32_t> triangles,
                                         std::span<const Vector3f> normals = {},
                                         std::span<const Vector3f> colors = {},
                                         std::span<const Vector2f> uvs = {});
  // Same checks over flat buffers, taken without copying; positions and triangles must also be
  // finite and whole elements. Checks run in parallel.
  static KernelResult<DMesh3> fromBuffers(DMesh3Buffers buffers);

  // Slot counts (valid and free) and live counts.
  int maxVertexId() const { return static_cast<int>(refCounts_.size()); }
  int maxTriangleId() const { return static_cast<int>(triangles_.size() / 3); }
  int vertexCount() const { return vertexCount_; }
  int triangleCount() const { return triangleCount_; }
  bool isVertex(int v) const { return v >= 0 && v < maxVertexId() && refCounts_[v] >= 0; }
  bool isTriangle(int t) const { return t >= 0 && t < maxTriangleId() && triangles_[3 * t] >= 0; }
  // No free vertex or triangle slots: the flat buffers hold exactly the live elements.
  bool isCompact() const { return vertexCount_ == maxVertexId() && triangleCount_ == maxTriangleId(); }

  MeshAttributes attributes() const { return {hasNormals_, hasColors_, hasUVs_}; }
  bool hasVertexNormals() const { return hasNormals_; }
  bool hasVertexColors() const { return hasColors_; }
  bool hasVertexUVs() const { return hasUVs_; }
  // Switch an attribute on with every vertex set to the given value (also when it was on).
  void enableVertexNormals(Vector3f initial);
  void enableVertexColors(Vector3f initial);
  void enableVertexUVs(Vector2f initial);
  void discardVertexNormals();
  void discardVertexColors();
  void discardVertexUVs();

  Vector3d vertex(int v) const {
    return {vertices_[3 * v], vertices_[3 * v + 1], vertices_[3 * v + 2]};
  }
  void setVertex(int v, const Vector3d& p);
  Vector3f vertexNormal(int v) const { return read3(normals_, v); }
  void setVertexNormal(int v, const Vector3f& n) { write3(normals_, v, n); }
  Vector3f vertexColor(int v) const { return read3(colors_, v); }
  void setVertexColor(int v, const Vector3f& c) { write3(colors_, v, c); }
  Vector2f vertexUV(int v) const { return {uvs_[2 * v], uvs_[2 * v + 1]}; }
  void setVertexUV(int v, const Vector2f& uv);

  Index3i triangle(int t) const { return {triangles_[3 * t], triangles_[3 * t + 1], triangles_[3 * t + 2]}; }
  // Number of live triangles that use vertex v.
  int vertexTriangleCount(int v) const { return refCounts_[v]; }

  // Appends a vertex; enabled attributes start as normal (0,0,0), colour (1,1,1), uv (0,0).
  int appendVertex(const Vector3d& p);
  // Appends a triangle over live vertices; returns its id.
  int appendTriangle(const Index3i& tri);
  // Points a live triangle at other live vertices.
  void setTriangle(int t, const Index3i& tri);
  // Frees a triangle slot; its vertices stay (see removeUnreferencedVertices).
  void removeTriangle(int t);
  // Frees a vertex slot; no live triangle may use it.
  void removeVertex(int v);
  // Frees every live vertex no triangle uses; returns how many.
  int removeUnreferencedVertices();
  void reserve(int vertices, int triangles);

  // Appends a copy of other's live elements; attributes this mesh has and other lacks get the
  // appendVertex defaults. Returns the map from other's vertex ids to the new ids (-1 for free).
  std::vector<std::int32_t> append(const DMesh3& other);
  // Swaps the winding of every triangle and negates the normals.
  void reverseOrientation();
  // Box of the live vertices; empty for a mesh without vertices.
  AxisAlignedBox3d bounds() const;

  // Copy without free slots, keeping the attributes asked for that this mesh has. Live vertices
  // and triangles keep their relative order. maps, when given, receives the old-to-new ids.
  DMesh3 compactCopy(MeshAttributes keep = MeshAttributes::all(), CompactMaps* maps = nullptr) const;

  // Flat storage, free slots included (a free triangle reads -1, -1, -1). Read these directly only
  // on a compact mesh.
  std::span<const double> positionBuffer() const { return vertices_; }
  std::span<const float> normalBuffer() const { return normals_; }
  std::span<const float> colorBuffer() const { return colors_; }
  std::span<const float> uvBuffer() const { return uvs_; }
  std::span<const std::int32_t> triangleBuffer() const { return triangles_; }

  // Full consistency check (array lengths, indices, reference counts); for tests and debugging.
  KernelStatus checkValidity() const;

 private:
  static Vector3f read3(const std::vector<float>& a, int v) { return {a[3 * v], a[3 * v + 1], a[3 * v + 2]}; }
  static void write3(std::vector<float>& a, int v, const Vector3f& x);

  std::vector<double> vertices_;
  std::vector<float> normals_;
  std::vector<float> colors_;
  std::vector<float> uvs_;
  std::vector<std::int32_t> triangles_;
  std::vector<std::int32_t> refCounts_;  // -1 marks a free vertex slot
  int vertexCount_ = 0;
  int triangleCount_ = 0;
  bool hasNormals_ = false;
  bool hasColors_ = false;
  bool hasUVs_ = false;
};

}  // namespace morvane
