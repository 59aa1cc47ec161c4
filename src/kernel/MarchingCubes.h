#pragma once
// Marching cubes of an implicit over a box: the surface value == isoValue, wound outwards (the
// implicit is negative inside), one vertex per crossed grid edge shared by its triangles, output
// compact. The box is cut into cubes of cubeSize (the last cube on each axis may stick out); work
// is split into slabs of layers across the box's longest axis, run in parallel with TBB; memory
// beyond the output is two value layers per slab in flight. Cost: one implicit evaluation per grid
// corner (plus rootRefinementSteps per crossing). The output is the same whatever the thread count.
// Where a crossing lands exactly on a grid corner, neighbouring edges give coincident vertices.

#include "kernel/AxisAlignedBox3d.h"
#include "kernel/DMesh3.h"
#include "kernel/Implicits.h"
#include "kernel/KernelLimits.h"

namespace morvane {

struct MarchingCubesSettings {
  // Region to mesh; where the caller sets none, the cube from -8 to 8 on every axis.
  AxisAlignedBox3d bounds{{-8, -8, -8}, {8, 8, 8}};
  double cubeSize = 0.1;
  double isoValue = 0;
  // 0: linear interpolation of the crossing; n > 0: n bisection steps on the implicit after it.
  int rootRefinementSteps = 0;
  bool parallel = true;
  std::int64_t cellBudget = kMaxGridCells;
  std::int64_t triangleBudget = kMaxMeshElements;
};

// Refuses a cube size of zero or below, an empty or non-finite box, a cell count past cellBudget,
// or an output past triangleBudget.
KernelResult<DMesh3> marchingCubes(const Implicit3d& implicit, const MarchingCubesSettings& settings = {});

}  // namespace morvane
