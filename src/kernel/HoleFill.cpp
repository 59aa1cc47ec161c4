/*
 * Closes one hole by working on a CGAL copy of the mesh and carrying only the new patch back. The
 * input is compacted into the result and converted, and its loop is measured while still open;
 * then the patch is triangulated, refined and faired in the CGAL mesh. The vertex and face counts
 * taken before the triangulation divide input from patch by index in all later steps. New vertices
 * are copied only after fairing, so they arrive at their final positions, and normals come last
 * because they need the finished patch.
 */
#include "kernel/HoleFill.h"

#include <CGAL/Polygon_mesh_processing/fair.h>
#include <CGAL/Polygon_mesh_processing/remesh.h>
#include <CGAL/Polygon_mesh_processing/triangulate_hole.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "kernel/CgalSurfaceMesh.h"

namespace morvane {

namespace {

namespace PMP = CGAL::Polygon_mesh_processing;
using cgal::FaceIndex;
using cgal::SurfaceMesh;
using cgal::VertexIndex;
using HalfedgeIndex = SurfaceMesh::Halfedge_index;

// The border halfedge of the boundary loop with the most vertices (the first in halfedge order
// among equals), or a null halfedge.
HalfedgeIndex largestBoundaryLoop(const SurfaceMesh& mesh, int& loopLength) {
  // Marks halfedges already walked, so each loop is measured once, from its first border halfedge.
  std::vector<char> seen(mesh.number_of_halfedges(), 0);
  HalfedgeIndex best = SurfaceMesh::null_halfedge();
  loopLength = 0;
  for (const HalfedgeIndex h : mesh.halfedges()) {
    if (!mesh.is_border(h) || seen[h.idx()]) continue;
    int length = 0;
    for (const HalfedgeIndex g : mesh.halfedges_around_face(h)) {
      seen[g.idx()] = 1;
      ++length;
    }
    // The strict comparison keeps the earlier loop on a tie.
    if (length > loopLength) {
      loopLength = length;
      best = h;
    }
  }
  return best;
}

// Half the length of the cross product of two edges. The face must be a triangle, as there is room
// for three corners only.
double triangleArea(const SurfaceMesh& mesh, FaceIndex f) {
  Vector3d p[3];
  int i = 0;
  for (const VertexIndex v : mesh.vertices_around_face(mesh.halfedge(f))) p[i++] = cgal::toVector(mesh.point(v));
  return (p[1] - p[0]).cross(p[2] - p[0]).length() / 2;
}

struct LoopFacts {
  std::vector<VertexIndex> vertices;
  double longestEdge = 0;
};

// Must run before the hole is filled: afterwards this halfedge belongs to a patch triangle, and
// walking its face would no longer follow the loop.
LoopFacts describeLoop(const SurfaceMesh& mesh, HalfedgeIndex border) {
  LoopFacts loop;
  for (const HalfedgeIndex h : mesh.halfedges_around_face(border)) {
    loop.vertices.push_back(mesh.target(h));
    loop.longestEdge = std::max(loop.longestEdge, std::sqrt(CGAL::to_double(CGAL::squared_distance(
                                                      mesh.point(mesh.source(h)), mesh.point(mesh.target(h))))));
  }
  return loop;
}

// Area-weighted normals of the given vertices over every triangle around them, summed per output
// vertex (split copies of one input vertex add up).
void setNormals(DMesh3& out, const SurfaceMesh& mesh, const std::vector<VertexIndex>& vertices,
                const std::vector<std::int32_t>& outId) {
  std::vector<std::pair<std::int32_t, Vector3d>> sums;
  for (const VertexIndex v : vertices) {
    Vector3d sum;
    for (const FaceIndex f : mesh.faces_around_target(mesh.halfedge(v))) {
      // The ring around a vertex on a remaining boundary includes the null face, which has no
      // corners to read.
      if (f == SurfaceMesh::null_face()) continue;
      Vector3d p[3];
      int i = 0;
      for (const VertexIndex w : mesh.vertices_around_face(mesh.halfedge(f))) p[i++] = cgal::toVector(mesh.point(w));
      // The cross product is twice the triangle's area long, so adding it unnormalized already
      // weights by area.
      sum += (p[1] - p[0]).cross(p[2] - p[0]);
    }
    sums.emplace_back(outId[v.idx()], sum);
  }
  // Sorting puts copies of one output vertex side by side: ids 7, 3, 7 become 3, 7, 7, and the two
  // sums for 7 are joined before its normal is written once.
  std::sort(sums.begin(), sums.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < sums.size();) {
    Vector3d total;
    std::size_t j = i;
    for (; j < sums.size() && sums[j].first == sums[i].first; ++j) total += sums[j].second;
    out.setVertexNormal(sums[i].first, Vector3f::from(total.normalized()));
    i = j;
  }
}

}  // namespace

KernelResult<HoleFillResult> fillLargestHole(const DMesh3& input, const HoleFillSettings& settings) {
  if (!(std::isfinite(settings.targetEdgeLength) && settings.targetEdgeLength > 0)) {
    return kernelError(KernelErrorCode::InvalidArgument, "hole fill edge length must be above zero");
  }
  if (settings.remeshPasses < 0) return kernelError(KernelErrorCode::InvalidArgument, "hole fill pass count below zero");
  try {
    HoleFillResult result;
    result.mesh = input.compactCopy();
    DMesh3& out = result.mesh;
    auto converted = cgal::toSurfaceMesh(out);
    if (!converted) return converted.error();
    SurfaceMesh& mesh = converted->mesh;
    const auto& sourceVertex = converted->sourceVertex;
    // Taken before the patch exists: an index at or above these counts belongs to the patch, one
    // below to the input.
    const auto firstNewVertex = mesh.number_of_vertices();
    const auto firstNewFace = mesh.number_of_faces();

    int loopLength = 0;
    const HalfedgeIndex border = largestBoundaryLoop(mesh, loopLength);
    if (border == SurfaceMesh::null_halfedge()) {
      return kernelError(KernelErrorCode::OperationFailed, "the mesh has no boundary loop");
    }
    const LoopFacts loop = describeLoop(mesh, border);
    result.loopVertexCount = loopLength;

    std::vector<FaceIndex> patch;
    // The cubic search stays available up to a loop of 400 vertices and is ruled out from 401.
    PMP::triangulate_hole(mesh, border, std::back_inserter(patch),
                          CGAL::parameters::use_2d_constrained_delaunay_triangulation(true)
                              .do_not_use_cubic_algorithm(loopLength > kMaxCubicHoleLoop));
    if (patch.empty()) return kernelError(KernelErrorCode::OperationFailed, "the hole could not be triangulated");

    // The loop's edges are protected, and CGAL needs protected edges no longer than 4/3 of the
    // target, or its splits may cascade without end.
    const double length = std::max(settings.targetEdgeLength, 0.75 * loop.longestEdge);
    double area = 0;
    for (const FaceIndex f : patch) area += triangleArea(mesh, f);
    // Patch area over the area of an equilateral triangle with this side. Area 10 at length 1
    // gives 10 / 0.433, about 23 triangles. It is checked before remeshing, which is the step that
    // would create them.
    const double estimate = area / (std::sqrt(3.0) / 4 * length * length);
    // Written as a negation so that a NaN estimate is refused too.
    if (!(estimate <= static_cast<double>(settings.triangleBudget))) {
      return kernelError(KernelErrorCode::BudgetExceeded,
                         "the hole patch would hold about " + std::to_string(estimate) + " triangles");
    }
    // Remeshing may remove or replace the faces listed in patch, so the list is not used after
    // this; the patch is found again by face index. With zero passes the plain triangulation is
    // kept.
    if (settings.remeshPasses > 0) {
      PMP::isotropic_remeshing(patch, length, mesh,
                               CGAL::parameters::number_of_iterations(settings.remeshPasses).protect_constraints(true));
    }

    std::vector<VertexIndex> inner;
    for (const VertexIndex v : mesh.vertices()) {
      if (v.idx() >= firstNewVertex) inner.push_back(v);
    }
    // The output already holds every input vertex and the loop is joined to the patch by those
    // ids, so a lost one would break the match.
    for (std::size_t v = 0; v < firstNewVertex; ++v) {
      if (mesh.is_removed(VertexIndex(static_cast<SurfaceMesh::size_type>(v)))) {
        return kernelError(KernelErrorCode::OperationFailed, "hole patch refinement removed a mesh vertex");
      }
    }
    // A patch without inner vertices has nothing to move and counts as smoothed. A failed solve is
    // no error: the patch is still returned, with smoothed false.
    result.smoothed = settings.smooth && (inner.empty() || PMP::fair(mesh, inner, CGAL::parameters::fairing_continuity(1)));

    // Append the patch: loop vertices map to the vertices they stand for, inner ones are new.
    Vector3d meanColor, meanUv;
    for (const VertexIndex v : loop.vertices) {
      const int id = sourceVertex[v.idx()];
      if (out.hasVertexColors()) meanColor += out.vertexColor(id).toDouble();
      if (out.hasVertexUVs()) meanUv += Vector3d{out.vertexUV(id).x, out.vertexUV(id).y, 0};
    }
    meanColor = meanColor / static_cast<double>(loop.vertices.size());
    meanUv = meanUv / static_cast<double>(loop.vertices.size());
    // Sized with num_vertices(), which counts removed slots as well. If 10 vertices follow 100
    // input ones and 2 of them are removed, indices still reach 109 while number_of_vertices()
    // gives 108.
    std::vector<std::int32_t> outId(mesh.num_vertices(), -1);
    for (std::size_t v = 0; v < firstNewVertex; ++v) outId[v] = sourceVertex[v];
    for (const VertexIndex v : inner) {
      const int id = out.appendVertex(cgal::toVector(mesh.point(v)));
      outId[v.idx()] = id;
      if (out.hasVertexColors()) out.setVertexColor(id, Vector3f::from(meanColor));
      if (out.hasVertexUVs()) out.setVertexUV(id, {static_cast<float>(meanUv.x), static_cast<float>(meanUv.y)});
    }
    for (const FaceIndex f : mesh.faces()) {
      if (f.idx() < firstNewFace) continue;
      Index3i tri;
      int i = 0;
      // Loop corners resolve to existing input ids and inner ones to appended ids, which stitches
      // the patch to the mesh in the same winding.
      for (const VertexIndex v : mesh.vertices_around_face(mesh.halfedge(f))) tri[i++] = outId[v.idx()];
      out.appendTriangle(tri);
      ++result.newTriangleCount;
    }
    result.newVertexCount = static_cast<int>(inner.size());
    if (out.hasVertexNormals()) {
      // Loop vertices gained patch triangles, so their old normals no longer fit; other input
      // vertices keep theirs.
      std::vector<VertexIndex> touched = loop.vertices;
      touched.insert(touched.end(), inner.begin(), inner.end());
      setNormals(out, mesh, touched, outId);
    }
    return result;
  } catch (const std::exception& e) {
    return kernelError(KernelErrorCode::OperationFailed, std::string("hole filling failed: ") + e.what());
  }
}

}  // namespace morvane
