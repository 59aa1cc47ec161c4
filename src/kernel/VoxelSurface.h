#pragma once
// Voxel-bitmap surface: the faces of unit cubes centred on the integer coordinates of the set
// voxels, only where a set voxel meets an unset one (or the bitmap's edge), wound outwards. Two
// triangles per face. O(voxels), one pass layer by layer keeping two planes of corner ids.

#include <functional>

#include "kernel/Bitmap3.h"
#include "kernel/DMesh3.h"

namespace morvane {

using VoxelColorFunction = std::function<Vector3f(int i, int j, int k)>;

struct VoxelSurfaceSettings {
  // false: faces share their corners (a closed surface; a corner takes the colour of the first
  // face that made it); true: four vertices per face, so each face has its voxel's colour exactly
  // and a blocky look when normals are computed.
  bool separateFaces = false;
  // When set, vertices get colours: the colour of the set voxel the face belongs to.
  VoxelColorFunction color;
};

// Refuses an output past kMaxMeshElements.
KernelResult<DMesh3> generateVoxelSurface(const Bitmap3& voxels, const VoxelSurfaceSettings& settings = {});

}  // namespace morvane
