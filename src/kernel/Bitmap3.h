#pragma once
// Bitmap3: a dense 3-D bitmap of on/off voxels, x fastest.

#include <cassert>
#include <cstdint>
#include <vector>

#include "kernel/KernelResult.h"

namespace morvane {

class Bitmap3 {
 public:
  Bitmap3() = default;
  // Refuses a dimension below 0 or more than kMaxGridCells voxels.
  static KernelResult<Bitmap3> create(int ni, int nj, int nk);

  int ni() const { return ni_; }
  int nj() const { return nj_; }
  int nk() const { return nk_; }
  bool inside(int i, int j, int k) const { return i >= 0 && i < ni_ && j >= 0 && j < nj_ && k >= 0 && k < nk_; }
  // Out-of-range voxels read as unset.
  bool get(int i, int j, int k) const { return inside(i, j, k) && bits_[index(i, j, k)] != 0; }
  void set(int i, int j, int k, bool on) {
    assert(inside(i, j, k));
    bits_[index(i, j, k)] = on ? 1 : 0;
  }

 private:
  std::int64_t index(int i, int j, int k) const {
    return i + static_cast<std::int64_t>(ni_) * (j + static_cast<std::int64_t>(nj_) * k);
  }
  int ni_ = 0, nj_ = 0, nk_ = 0;
  std::vector<std::uint8_t> bits_;
};

}  // namespace morvane
