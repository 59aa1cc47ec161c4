/*
 * Allocates a dense float grid with one starting value, checking the dimensions and cell count
 * first so that a refused request allocates nothing.
 */
#include "kernel/DenseGrid3f.h"

#include "kernel/KernelLimits.h"

namespace morvane {

KernelResult<DenseGrid3f> DenseGrid3f::create(int ni, int nj, int nk, float initial) {
  if (ni < 1 || nj < 1 || nk < 1) return kernelError(KernelErrorCode::InvalidArgument, "grid dimensions must be 1 or more");
  // Widened before multiplying: 2048 cubed is 2^33, more than a 32-bit int holds.
  const std::int64_t cells = static_cast<std::int64_t>(ni) * nj * nk;
  if (cells > kMaxGridCells) return kernelError(KernelErrorCode::BudgetExceeded, "grid has too many cells");
  DenseGrid3f g;
  g.ni_ = ni;
  g.nj_ = nj;
  g.nk_ = nk;
  g.values_.assign(cells, initial);
  return g;
}

}  // namespace morvane
