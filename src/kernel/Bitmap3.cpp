/*
 * Checks the requested dimensions before allocating, and hands back either an error or a bitmap
 * with one byte per voxel.
 */
#include "kernel/Bitmap3.h"

#include "kernel/KernelLimits.h"

namespace morvane {

KernelResult<Bitmap3> Bitmap3::create(int ni, int nj, int nk) {
  if (ni < 0 || nj < 0 || nk < 0) return kernelError(KernelErrorCode::InvalidArgument, "bitmap dimensions must be 0 or more");
  const std::int64_t cells = static_cast<std::int64_t>(ni) * nj * nk;
  if (cells > kMaxGridCells) return kernelError(KernelErrorCode::BudgetExceeded, "bitmap has too many voxels");
  Bitmap3 b;
  b.ni_ = ni;
  b.nj_ = nj;
  b.nk_ = nk;
  // Every voxel starts unset; a dimension of 0 gives an empty but valid bitmap.
  b.bits_.assign(cells, 0);
  return b;
}

}  // namespace morvane
