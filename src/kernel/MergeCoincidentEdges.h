#pragma once
// Coincident-edge merging: welds pairs of boundary edges that run in opposite directions with both
// endpoints within mergeDistance of each other (a split seam), keeping the lower vertex ids and
// dropping the others. An edge is welded to its nearest such partner; a weld that would collapse
// a triangle side is skipped. O(boundary edges) with a spatial hash.

#include "kernel/DMesh3.h"

namespace morvane {

// Returns the number of edge pairs welded. Refuses a negative or non-finite distance, and a
// distance so large against the mesh that the candidate search would pass its work budget.
KernelResult<int> mergeCoincidentEdges(DMesh3& mesh, double mergeDistance);

}  // namespace morvane
