#pragma once
// DistanceGrid: sparse signed distance grid of a closed mesh (an OpenVDB level set underneath).
// Distances are exact within a narrow band of bandCells cells on each side of the surface; beyond
// it the grid reads the band's width, positive outside and negative inside. Sample points are the
// cell centres (i, j, k) * cellSize. value() interpolates trilinearly, so a grid is also a bounded
// implicit for marching cubes and the implicit combinators, safe to evaluate from many threads.
//
// fromMesh: a closed, consistently oriented mesh (overlapping parts allowed: they give their union)
// and a band of up to 3 cells get exact distances and winding-number signs (NarrowBandDistance.h),
// about one closest-point test per band voxel near each triangle, in parallel. Other meshes and
// wider bands go through OpenVDB's mesh conversion, whose flood fill from the outside bridges gaps
// below a cell (open meshes may still read inside where they are outside). Memory grows with
// surface area / cellSize^2 * band.
// Immutable once built; shared by pointer so implicit trees and caches can hold it.

#include <cstdint>
#include <memory>

#include "kernel/AxisAlignedBox3d.h"
#include "kernel/DMesh3.h"
#include "kernel/Implicits.h"
#include "kernel/KernelResult.h"

namespace morvane {

class DistanceGrid;
using DistanceGridPtr = std::shared_ptr<const DistanceGrid>;

// Band voxels one grid may hold (about 1 GB at the narrow-band storage cost).
inline constexpr std::int64_t kMaxDistanceGridVoxels = std::int64_t{1} << 27;

struct DistanceGridSettings {
  double cellSize = 0.02;  // must be above 0
  // Narrow band half width in cells, at least 1. One cell is enough for meshing, booleans and
  // implicits; wider bands cost more and serve offsets and sampling farther from the surface.
  double bandCells = 1;
  std::int64_t voxelBudget = kMaxDistanceGridVoxels;
};

class DistanceGrid final : public Implicit3d {
 public:
  struct Vdb;  // the OpenVDB grid, see DistanceGridVdb.h (kernel OpenVDB files only)

  // Refuses a cell size of zero or below, a band below one cell, a mesh without triangles and a
  // grid whose estimated band voxel count or index range is past the budget.
  static KernelResult<DistanceGridPtr> fromMesh(const DMesh3& mesh, const DistanceGridSettings& settings = {});

  explicit DistanceGrid(std::unique_ptr<const Vdb> vdb);
  ~DistanceGrid() override;

  double value(const Vector3d& p) const override;
  // Box of the band voxels: holds the whole surface; empty for a grid without surface.
  AxisAlignedBox3d bounds() const override { return bounds_; }

  double cellSize() const { return cellSize_; }
  // Largest |value()|: the band's half width in world units.
  double bandWidth() const { return bandWidth_; }
  std::int64_t activeVoxelCount() const;
  const Vdb& vdb() const { return *vdb_; }

 private:
  std::unique_ptr<const Vdb> vdb_;
  AxisAlignedBox3d bounds_;
  double cellSize_ = 0;
  double bandWidth_ = 0;
};

}  // namespace morvane
