#include "kernel/MeshNormals.h"

#include <tbb/parallel_for.h>

#include <vector>

namespace morvane {

void computeVertexNormals(DMesh3& mesh) {
  const int nt = mesh.maxTriangleId();
  // Face normals in parallel (length = twice the area, which gives the area weighting), then a
  // serial scatter: cheap, and the sums come out the same for any thread count.
  std::vector<Vector3d> face(nt);
  tbb::parallel_for(tbb::blocked_range<int>(0, nt, 1 << 12), [&](const tbb::blocked_range<int>& r) {
    for (int t = r.begin(); t < r.end(); ++t) {
      if (!mesh.isTriangle(t)) continue;
      const Index3i tri = mesh.triangle(t);
      const Vector3d a = mesh.vertex(tri[0]);
      face[t] = (mesh.vertex(tri[1]) - a).cross(mesh.vertex(tri[2]) - a);
    }
  });
  std::vector<Vector3d> sum(mesh.maxVertexId());
  for (int t = 0; t < nt; ++t) {
    if (!mesh.isTriangle(t)) continue;
    for (int v : mesh.triangle(t)) sum[v] += face[t];
  }
  if (!mesh.hasVertexNormals()) mesh.enableVertexNormals({0, 0, 0});
  tbb::parallel_for(tbb::blocked_range<int>(0, mesh.maxVertexId(), 1 << 12), [&](const tbb::blocked_range<int>& r) {
    for (int v = r.begin(); v < r.end(); ++v) {
      if (mesh.isVertex(v)) mesh.setVertexNormal(v, Vector3f::from(sum[v].normalized()));
    }
  });
}

}  // namespace morvane
