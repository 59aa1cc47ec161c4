/*
 * Wraps a sampled grid as an implicit whose value blends the eight samples around a point. The
 * factories at the end refuse bad input, so value() can index the grid and divide by the cell size
 * without checks of its own. The shorter factory first scans the samples to pick the outside
 * value, then hands over to the other.
 */
#include "kernel/TrilinearGridImplicit.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

class TrilinearGrid final : public Implicit3d {
 public:
  TrilinearGrid(std::shared_ptr<const DenseGrid3f> grid, const Vector3d& origin, double cell, float outside)
      : grid_(std::move(grid)), origin_(origin), cell_(cell), outside_(outside) {}

  double value(const Vector3d& p) const override {
    const DenseGrid3f& g = *grid_;
    const double fx = (p.x - origin_.x) / cell_, fy = (p.y - origin_.y) / cell_, fz = (p.z - origin_.z) / cell_;
    // Outside the sampled box (NaN included, since every comparison with it fails).
    if (!(fx >= 0 && fy >= 0 && fz >= 0 && fx <= g.ni() - 1 && fy <= g.nj() - 1 && fz <= g.nk() - 1)) return outside_;
    // Cell corner, kept one below the last sample so the far face interpolates inside the grid.
    const int i = std::min(static_cast<int>(fx), std::max(g.ni() - 2, 0));
    const int j = std::min(static_cast<int>(fy), std::max(g.nj() - 2, 0));
    const int k = std::min(static_cast<int>(fz), std::max(g.nk() - 2, 0));
    // An axis with a single sample gives i = i1 = 0, so both ends of its blend are the same
    // sample.
    const int i1 = std::min(i + 1, g.ni() - 1), j1 = std::min(j + 1, g.nj() - 1), k1 = std::min(k + 1, g.nk() - 1);
    // Each lies in 0 to 1. With ni = 5 and fx = 4, i is held at 3 and tx is 1, which lands on
    // sample 4.
    const double tx = fx - i, ty = fy - j, tz = fz - k;
    auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
    const double c00 = lerp(g(i, j, k), g(i1, j, k), tx), c10 = lerp(g(i, j1, k), g(i1, j1, k), tx);
    const double c01 = lerp(g(i, j, k1), g(i1, j, k1), tx), c11 = lerp(g(i, j1, k1), g(i1, j1, k1), tx);
    return lerp(lerp(c00, c10, ty), lerp(c01, c11, ty), tz);
  }

  AxisAlignedBox3d bounds() const override {
    return {origin_, origin_ + Vector3d{(grid_->ni() - 1) * cell_, (grid_->nj() - 1) * cell_, (grid_->nk() - 1) * cell_}};
  }

 private:
  std::shared_ptr<const DenseGrid3f> grid_;
  Vector3d origin_;
  double cell_;
  float outside_;
};

}  // namespace

KernelResult<ImplicitPtr> implicitTrilinearGrid(std::shared_ptr<const DenseGrid3f> grid, const Vector3d& origin,
                                                double cellSize, float outsideValue) {
  if (!grid || grid->size() == 0) return kernelError(KernelErrorCode::InvalidArgument, "empty grid");
  if (!(cellSize > 0) || !std::isfinite(cellSize)) {
    return kernelError(KernelErrorCode::InvalidArgument, "cell size must be above 0");
  }
  // An infinite outside value is accepted; only NaN is refused.
  if (!origin.isFinite() || std::isnan(outsideValue)) {
    return kernelError(KernelErrorCode::InvalidArgument, "grid origin and outside value must be numbers");
  }
  return ImplicitPtr(std::make_shared<TrilinearGrid>(std::move(grid), origin, cellSize, outsideValue));
}

KernelResult<ImplicitPtr> implicitTrilinearGrid(std::shared_ptr<const DenseGrid3f> grid, const Vector3d& origin,
                                                double cellSize) {
  // Starting from the cell size keeps the result above 0 even if all samples are negative. A NaN
  // sample is passed over, because std::max returns its first argument when the comparison fails.
  float outside = static_cast<float>(cellSize);
  // A null grid is let through here for the call below to report.
  if (grid) {
    for (float v : grid->values()) outside = std::max(outside, v);
  }
  return implicitTrilinearGrid(std::move(grid), origin, cellSize, outside);
}

}  // namespace morvane
