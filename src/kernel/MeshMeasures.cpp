/*
 * Computes volume, area and mean side length as parallel sums over triangles, each measure
 * supplying its per-triangle term and a final scale.
 */
#include "kernel/MeshMeasures.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_reduce.h>

namespace morvane {
namespace {

// Sum of f(t) over live triangles; deterministic reduction so results repeat exactly.
template <class F>
double sumOverTriangles(const DMesh3& mesh, F f) {
  // Floating-point sums depend on grouping, so the range must split the same way on every run.
  return tbb::parallel_deterministic_reduce(
      tbb::blocked_range<int>(0, mesh.maxTriangleId(), 1 << 12), 0.0,
      [&](const tbb::blocked_range<int>& r, double sum) {
        for (int t = r.begin(); t < r.end(); ++t) {
          if (mesh.isTriangle(t)) sum += f(mesh.triangle(t));
        }
        return sum;
      },
      [](double a, double b) { return a + b; });
}

}  // namespace

double signedVolume(const DMesh3& mesh) {
  return sumOverTriangles(mesh, [&](const Index3i& t) {
           // Six times the signed volume of the tetrahedron from the origin to the triangle:
           // (1,0,0), (0,1,0), (0,0,1) gives 1, hence 1/6. For an open mesh the sum can depend on
           // where the origin lies.
           return mesh.vertex(t[0]).dot(mesh.vertex(t[1]).cross(mesh.vertex(t[2])));
         }) /
         6.0;
}

double surfaceArea(const DMesh3& mesh) {
  return sumOverTriangles(mesh, [&](const Index3i& t) {
           const Vector3d a = mesh.vertex(t[0]);
           return (mesh.vertex(t[1]) - a).cross(mesh.vertex(t[2]) - a).length();
         }) *
         0.5;
}

double meanEdgeLength(const DMesh3& mesh) {
  // Avoids 0 / 0 on a mesh without triangles.
  if (mesh.triangleCount() == 0) return 0;
  const double total = sumOverTriangles(mesh, [&](const Index3i& t) {
    const Vector3d a = mesh.vertex(t[0]), b = mesh.vertex(t[1]), c = mesh.vertex(t[2]);
    return distance(a, b) + distance(b, c) + distance(c, a);
  });
  return total / (3.0 * mesh.triangleCount());
}

}  // namespace morvane
