/*
 * Builds a search tree over each mesh, then runs one mesh's sample points against the other's tree
 * in both directions, keeping squared distances until the final roots.
 */
#include "kernel/HausdorffDistance.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_reduce.h>

#include <algorithm>
#include <cmath>

#include "kernel/DMeshAABBTree3.h"

namespace morvane {
namespace {

// Largest distance from the samples of `from`'s triangles to the surface of `to`.
double farthestSample(const DMesh3& from, const DMeshAABBTree3& to) {
  // The maximum comes out the same in whatever order the chunks are joined, and 0 is its neutral
  // start.
  return tbb::parallel_reduce(
      tbb::blocked_range<int>(0, from.maxTriangleId(), 1024), 0.0,
      [&](const tbb::blocked_range<int>& r, double farthest) {
        for (int t = r.begin(); t < r.end(); ++t) {
          // Ids below maxTriangleId() may name no triangle, so each is tested before its corners
          // are read.
          if (!from.isTriangle(t)) continue;
          const Index3i tri = from.triangle(t);
          const Vector3d a = from.vertex(tri[0]), b = from.vertex(tri[1]), c = from.vertex(tri[2]);
          const Vector3d samples[] = {a, b, c, (a + b) * 0.5, (b + c) * 0.5, (c + a) * 0.5, (a + b + c) / 3.0};
          for (const Vector3d& p : samples) {
            if (const auto hit = to.findNearestTriangle(p)) farthest = std::max(farthest, hit->distanceSquared);
          }
        }
        return farthest;
      },
      [](double x, double y) { return std::max(x, y); });
}

}  // namespace

KernelResult<HausdorffDistance> hausdorffDistance(const DMesh3& a, const DMesh3& b) {
  // Without triangles there would be no samples, and the distance would come out as 0, as for
  // surfaces that coincide.
  if (a.triangleCount() == 0 || b.triangleCount() == 0) {
    return kernelError(KernelErrorCode::InvalidArgument, "Hausdorff distance of a mesh without triangles");
  }
  auto treeA = DMeshAABBTree3::build(a);
  if (!treeA) return treeA.error();
  auto treeB = DMeshAABBTree3::build(b);
  if (!treeB) return treeB.error();
  return HausdorffDistance{std::sqrt(farthestSample(a, *treeB)), std::sqrt(farthestSample(b, *treeA))};
}

}  // namespace morvane
