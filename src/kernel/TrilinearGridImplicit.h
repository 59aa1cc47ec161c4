#pragma once
// Implicit over a DenseGrid3f sampled at origin + (i, j, k) * cellSize, trilinearly interpolated.
// Outside the sampled box value() is outsideValue (the surface closes at the grid's edge). Cost of
// value(): eight grid reads.

#include <memory>

#include "kernel/DenseGrid3f.h"
#include "kernel/Implicits.h"

namespace morvane {

// Refuses an empty grid, a cell size of zero or below, or a non-finite origin. outsideValue
// defaults to max(largest grid value, cellSize), so far points always read as outside.
KernelResult<ImplicitPtr> implicitTrilinearGrid(std::shared_ptr<const DenseGrid3f> grid,
                                                const Vector3d& origin, double cellSize);
KernelResult<ImplicitPtr> implicitTrilinearGrid(std::shared_ptr<const DenseGrid3f> grid,
                                                const Vector3d& origin, double cellSize,
                                                float outsideValue);

}  // namespace morvane
