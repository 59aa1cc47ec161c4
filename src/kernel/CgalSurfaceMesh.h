#pragma once
// Conversion of a DMesh3 into a CGAL Surface_mesh for the kernel's CGAL files (IsotropicRemesh.cpp,
// HoleFill.cpp) only: CGAL is slow to compile, so no other file may include this header.
//
// The triangles go in as they stand. When that fails (a non-manifold edge or vertex, or triangles
// wound against their neighbours) the triangles are reoriented and the vertices at the faulty spots
// duplicated, as CGAL's polygon-soup repair does; duplicates come after the original vertices and
// remember which vertex they copy. Triangles that name a vertex twice are left out. O(n).

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/orient_polygon_soup.h>
#include <CGAL/Surface_mesh.h>

#include <cassert>
#include <cstdint>
#include <vector>

#include "kernel/DMesh3.h"
#include "kernel/KernelResult.h"

namespace morvane::cgal {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point = Kernel::Point_3;
using SurfaceMesh = CGAL::Surface_mesh<Point>;
using VertexIndex = SurfaceMesh::Vertex_index;
using FaceIndex = SurfaceMesh::Face_index;

struct ConvertedMesh {
  SurfaceMesh mesh;
  // For each Surface_mesh vertex index: the vertex id of the compact source mesh it stands for.
  std::vector<std::int32_t> sourceVertex;
};

inline Point toPoint(const Vector3d& p) { return {p.x, p.y, p.z}; }
inline Vector3d toVector(const Point& p) { return {p.x(), p.y(), p.z()}; }

namespace detail {

struct DuplicateRecorder : CGAL::Polygon_mesh_processing::Default_orientation_visitor {
  std::vector<std::int32_t>* origin = nullptr;
  void duplicated_vertex(std::size_t original, std::size_t copy) {
    if (origin->size() <= copy) origin->resize(copy + 1, -1);
    (*origin)[copy] = (*origin)[original];
  }
};

inline bool addFaces(SurfaceMesh& out, const std::vector<Point>& points,
                     const std::vector<std::vector<std::size_t>>& faces) {
  out.clear();
  out.reserve(static_cast<SurfaceMesh::size_type>(points.size()), 0,
              static_cast<SurfaceMesh::size_type>(faces.size()));
  for (const Point& p : points) out.add_vertex(p);
  for (const auto& f : faces) {
    const FaceIndex added = out.add_face(VertexIndex(static_cast<SurfaceMesh::size_type>(f[0])),
                                         VertexIndex(static_cast<SurfaceMesh::size_type>(f[1])),
                                         VertexIndex(static_cast<SurfaceMesh::size_type>(f[2])));
    if (added == SurfaceMesh::null_face()) return false;
  }
  return true;
}

}  // namespace detail

// mesh must be compact. Fails only when even the repaired triangles do not form a surface.
inline KernelResult<ConvertedMesh> toSurfaceMesh(const DMesh3& mesh) {
  assert(mesh.isCompact());
  ConvertedMesh result;
  std::vector<Point> points;
  points.reserve(static_cast<std::size_t>(mesh.vertexCount()));
  for (int v = 0; v < mesh.vertexCount(); ++v) points.push_back(toPoint(mesh.vertex(v)));
  std::vector<std::vector<std::size_t>> faces;
  faces.reserve(static_cast<std::size_t>(mesh.triangleCount()));
  for (int t = 0; t < mesh.triangleCount(); ++t) {
    const Index3i tri = mesh.triangle(t);
    if (tri[0] == tri[1] || tri[1] == tri[2] || tri[2] == tri[0]) continue;
    faces.push_back({static_cast<std::size_t>(tri[0]), static_cast<std::size_t>(tri[1]),
                     static_cast<std::size_t>(tri[2])});
  }
  result.sourceVertex.resize(points.size());
  for (std::size_t v = 0; v < points.size(); ++v) result.sourceVertex[v] = static_cast<std::int32_t>(v);
  if (detail::addFaces(result.mesh, points, faces)) return result;

  detail::DuplicateRecorder recorder;
  recorder.origin = &result.sourceVertex;
  CGAL::Polygon_mesh_processing::orient_polygon_soup(points, faces,
                                                     CGAL::parameters::visitor(recorder));
  result.sourceVertex.resize(points.size(), -1);
  if (!detail::addFaces(result.mesh, points, faces)) {
    return kernelError(KernelErrorCode::OperationFailed, "the triangles do not form a surface");
  }
  return result;
}

}  // namespace morvane::cgal
