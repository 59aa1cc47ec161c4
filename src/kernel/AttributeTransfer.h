#pragma once
// Re-samples per-vertex values onto a mesh from a source surface: each vertex takes the source's
// values interpolated (barycentrically) at the closest point of the source triangles, so a vertex
// that lies on a source vertex gets that vertex's values exactly. Used after operations that
// rebuild the topology (remeshing, voxel remeshing). Cost: one closest-point query per vertex,
// parallel.

#include <span>
#include <vector>

#include "kernel/DMesh3.h"
#include "kernel/DMeshAABBTree3.h"
#include "kernel/KernelResult.h"

namespace morvane {

// Where a vertex of the target finds the source surface: the corners of the closest source
// triangle and their weights.
struct SurfaceSample {
  Index3i corners{-1, -1, -1};
  Vector3d weights;
};

// One sample per vertex id of target, found through sourceTree (corners -1 on free slots).
// Refuses a source without triangles.
KernelResult<std::vector<SurfaceSample>> closestSurfaceSamples(const DMesh3& target,
                                                               const DMeshAABBTree3& sourceTree);

// The per-source-vertex values blended at a sample; T needs T * float and T + T.
template <class T>
T interpolateAt(std::span<const T> perVertex, const SurfaceSample& s) {
  return perVertex[s.corners[0]] * static_cast<float>(s.weights.x) +
         perVertex[s.corners[1]] * static_cast<float>(s.weights.y) +
         perVertex[s.corners[2]] * static_cast<float>(s.weights.z);
}

// Switches on in target each of colours and uvs that the source mesh of sourceTree has and fills
// them; target's other attributes are left as they are. Refuses a source without triangles.
KernelStatus transferAttributes(DMesh3& target, const DMeshAABBTree3& sourceTree);

}  // namespace morvane
