#pragma once
// Meshes the iso-surface of a distance grid (OpenVDB's dual-contouring volume mesher): one vertex
// per voxel the surface crosses, quads split along their shorter diagonal, wound outwards, output
// compact. Adaptivity above 0 merges flat regions into fewer, larger polygons. Cost: linear in the
// band voxels, parallel.

#include <cstdint>

#include "kernel/DMesh3.h"
#include "kernel/DistanceGrid.h"
#include "kernel/KernelLimits.h"
#include "kernel/KernelResult.h"

namespace morvane {

struct GridMeshSettings {
  double isoValue = 0;     // must lie strictly inside the band
  double adaptivity = 0;   // 0..1
  std::int64_t triangleBudget = kMaxMeshElements;
};

// Refuses an iso value outside the band, an adaptivity outside 0..1 and an output past the budget.
// A grid without surface gives an empty mesh.
KernelResult<DMesh3> meshDistanceGrid(const DistanceGrid& grid, const GridMeshSettings& settings = {});

}  // namespace morvane
