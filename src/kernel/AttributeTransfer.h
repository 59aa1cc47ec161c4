#pragma once
// Re-samples per-vertex colours and uvs onto a mesh from a source surface: each vertex takes the
// source's values interpolated (barycentrically) at the closest point of the source triangles, so a
// vertex that lies on a source vertex gets that vertex's values exactly. Used after operations that
// rebuild the topology (remeshing). Cost: one closest-point query per vertex, parallel.

#include "kernel/DMesh3.h"
#include "kernel/DMeshAABBTree3.h"
#include "kernel/KernelResult.h"

namespace morvane {

// Switches on in target each of colours and uvs that the source mesh of sourceTree has and fills
// them; target's other attributes are left as they are. Refuses a source without triangles.
KernelStatus transferAttributes(DMesh3& target, const DMeshAABBTree3& sourceTree);

}  // namespace morvane
