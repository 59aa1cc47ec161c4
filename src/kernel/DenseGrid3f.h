#pragma once
// DenseGrid3f: a dense 3-D array of floats, x fastest (index i + ni * (j + nj * k)). Sample points
// and spacing are the user's (see TrilinearGridImplicit.h); the grid holds only the values.

#include <cassert>
#include <cstdint>
#include <vector>

#include "kernel/KernelResult.h"

namespace morvane {

class DenseGrid3f {
 public:
  DenseGrid3f() = default;
  // Refuses a dimension below 1 or more than kMaxGridCells values.
  static KernelResult<DenseGrid3f> create(int ni, int nj, int nk, float initial);

  int ni() const { return ni_; }
  int nj() const { return nj_; }
  int nk() const { return nk_; }
  std::int64_t size() const { return static_cast<std::int64_t>(values_.size()); }
  std::int64_t index(int i, int j, int k) const {
    assert(i >= 0 && i < ni_ && j >= 0 && j < nj_ && k >= 0 && k < nk_);
    return i + static_cast<std::int64_t>(ni_) * (j + static_cast<std::int64_t>(nj_) * k);
  }
  float operator()(int i, int j, int k) const { return values_[index(i, j, k)]; }
  float& operator()(int i, int j, int k) { return values_[index(i, j, k)]; }
  std::vector<float>& values() { return values_; }
  const std::vector<float>& values() const { return values_; }

 private:
  int ni_ = 0, nj_ = 0, nk_ = 0;
  std::vector<float> values_;
};

}  // namespace morvane
