/*
 * Finds, for each live target vertex, the nearest source triangle and its barycentric weights,
 * then blends the colours and uvs of that triangle's corners. closestSurfaceSamples does the
 * search and can be used alone; transferAttributes runs it first and reads its result by vertex
 * id. Both loops run in parallel, and each iteration writes only the entries of its own vertex.
 */
#include "kernel/AttributeTransfer.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

namespace morvane {

namespace {

// Sums in double and rounds to float once at the end. Weights (0.5, 0.5, 0) give the midpoint of a
// and b.
Vector3f blend(const Vector3f& a, const Vector3f& b, const Vector3f& c, const Vector3d& w) {
  return Vector3f::from(a.toDouble() * w.x + b.toDouble() * w.y + c.toDouble() * w.z);
}

Vector2f blend(const Vector2f& a, const Vector2f& b, const Vector2f& c, const Vector3d& w) {
  return {static_cast<float>(w.x * a.x + w.y * b.x + w.z * c.x),
          static_cast<float>(w.x * a.y + w.y * b.y + w.z * c.y)};
}

}  // namespace

KernelResult<std::vector<SurfaceSample>> closestSurfaceSamples(const DMesh3& target,
                                                               const DMeshAABBTree3& sourceTree) {
  const DMesh3& source = sourceTree.mesh();
  if (source.triangleCount() == 0) {
    return kernelError(KernelErrorCode::InvalidArgument, "attribute source has no triangles");
  }
  // Sized by id range rather than vertex count, so a vertex id indexes it directly. Free slots and
  // vertices without a hit keep the default corners of -1.
  std::vector<SurfaceSample> samples(static_cast<std::size_t>(target.maxVertexId()));
  tbb::parallel_for(tbb::blocked_range<int>(0, target.maxVertexId(), 256), [&](const tbb::blocked_range<int>& r) {
    for (int v = r.begin(); v < r.end(); ++v) {
      if (!target.isVertex(v)) continue;
      if (const auto hit = sourceTree.findNearestTriangle(target.vertex(v))) {
        samples[v] = {source.triangle(hit->triangle), hit->barycentric};
      }
    }
  });
  return samples;
}

KernelStatus transferAttributes(DMesh3& target, const DMeshAABBTree3& sourceTree) {
  const DMesh3& source = sourceTree.mesh();
  auto samples = closestSurfaceSamples(target, sourceTree);
  // The search precedes the attribute check, so a source without triangles is refused even if it
  // has nothing to copy.
  if (!samples) return samples.error();
  const bool colors = source.hasVertexColors();
  const bool uvs = source.hasVertexUVs();
  if (!colors && !uvs) return {};
  // Must happen before the parallel loop, because enabling resizes the storage. It also overwrites
  // existing colours with white, which stays on vertices that have no sample.
  if (colors) target.enableVertexColors({1, 1, 1});
  if (uvs) target.enableVertexUVs({0, 0});
  tbb::parallel_for(tbb::blocked_range<int>(0, target.maxVertexId(), 1024), [&](const tbb::blocked_range<int>& r) {
    for (int v = r.begin(); v < r.end(); ++v) {
      const SurfaceSample& s = (*samples)[v];
      if (s.corners[0] < 0) continue;
      const Index3i& tri = s.corners;
      if (colors) {
        target.setVertexColor(v, blend(source.vertexColor(tri[0]), source.vertexColor(tri[1]),
                                       source.vertexColor(tri[2]), s.weights));
      }
      if (uvs) {
        target.setVertexUV(v, blend(source.vertexUV(tri[0]), source.vertexUV(tri[1]), source.vertexUV(tri[2]),
                                    s.weights));
      }
    }
  });
  return {};
}

}  // namespace morvane
