/*
 * Turns a surface into a solid by adding a displaced copy of its vertices and triangles, reversing
 * the originals and bridging the boundary edges. The checks come before any write, so a refused
 * mesh stays unchanged. The edge list is taken before the mesh grows, and a table from old to new
 * vertex ids serves both the copied triangles and the bridging quads.
 */
#include "kernel/MeshExtrude.h"

#include <cmath>
#include <vector>

#include "kernel/KernelLimits.h"
#include "kernel/MeshNormals.h"
#include "kernel/MeshTopology.h"

namespace morvane {

KernelStatus extrudeMesh(DMesh3& mesh, double offset) {
  if (!std::isfinite(offset)) return kernelError(KernelErrorCode::InvalidArgument, "extrusion offset must be finite");
  const MeshTopology topo(mesh);
  if (topo.nonManifoldEdgeCount() > 0) {
    return kernelError(KernelErrorCode::InvalidArgument, "cannot extrude a mesh with non-manifold edges");
  }
  const std::int64_t vertices = std::int64_t(mesh.maxVertexId()) + mesh.vertexCount();
  // Existing slots, one copy per live triangle and two triangles per boundary edge: a lone
  // triangle gives 1 + 1 + 2 * 3 = 8, a closed prism.
  const std::int64_t triangles = std::int64_t(mesh.maxTriangleId()) + mesh.triangleCount() + 2 * topo.boundaryEdgeCount();
  if (vertices > kMaxMeshElements || triangles > kMaxMeshElements) {
    return kernelError(KernelErrorCode::BudgetExceeded, "extrusion output has too many elements");
  }
  if (!mesh.hasVertexNormals()) computeVertexNormals(mesh);

  // Fixed before appending, so the loops below end at the original id range.
  const int nv = mesh.maxVertexId(), nt = mesh.maxTriangleId();
  mesh.reserve(static_cast<int>(vertices), static_cast<int>(triangles));
  std::vector<std::int32_t> copy(nv, -1);
  for (int v = 0; v < nv; ++v) {
    if (!mesh.isVertex(v)) continue;
    const Vector3f n = mesh.vertexNormal(v);
    copy[v] = mesh.appendVertex(mesh.vertex(v) + n.toDouble() * offset);
    mesh.setVertexNormal(copy[v], n);
    if (mesh.hasVertexColors()) mesh.setVertexColor(copy[v], mesh.vertexColor(v));
    if (mesh.hasVertexUVs()) mesh.setVertexUV(copy[v], mesh.vertexUV(v));
    mesh.setVertexNormal(v, {-n.x, -n.y, -n.z});
  }
  for (int t = 0; t < nt; ++t) {
    if (!mesh.isTriangle(t)) continue;
    const auto [a, b, c] = mesh.triangle(t);
    mesh.setTriangle(t, {a, c, b});
    mesh.appendTriangle({copy[a], copy[b], copy[c]});
  }
  // The turned original runs each boundary side b -> a and the copy a' -> b', so the quad between
  // them runs a -> b -> b' -> a'.
  for (const MeshEdge& e : topo.edges()) {
    if (!e.isBoundary()) continue;
    mesh.appendTriangle({e.a, e.b, copy[e.b]});
    mesh.appendTriangle({e.a, copy[e.b], copy[e.a]});
  }
  if (offset < 0) mesh.reverseOrientation();
  return {};
}

}  // namespace morvane
