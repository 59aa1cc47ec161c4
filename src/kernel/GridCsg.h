#pragma once
// Boolean operations on distance grids: union, difference (a minus b) and intersection of the
// solids, as new grids (the inputs are untouched). A second operand with another cell size is first
// resampled onto the first's cells. Cost: linear in the band voxels of both grids, parallel.

#include "kernel/DistanceGrid.h"
#include "kernel/KernelResult.h"

namespace morvane {

KernelResult<DistanceGridPtr> gridUnion(const DistanceGrid& a, const DistanceGrid& b);
KernelResult<DistanceGridPtr> gridDifference(const DistanceGrid& a, const DistanceGrid& b);
KernelResult<DistanceGridPtr> gridIntersection(const DistanceGrid& a, const DistanceGrid& b);

}  // namespace morvane
