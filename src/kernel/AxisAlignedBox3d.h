/*
 * Keeps the smallest and largest corner of a region and updates them per axis. An inverted range
 * on one axis is enough to make the box empty, and both the default state and the result of a
 * failed overlap rely on this.
 */
#pragma once
// Axis-aligned box in double precision. A default box is empty (min > max) and grows by contain().

#include <algorithm>
#include <limits>

#include "kernel/Vector3d.h"

namespace morvane {

struct AxisAlignedBox3d {
  static constexpr double kInf = std::numeric_limits<double>::infinity();
  // Infinite inverted limits let the first contain() set both corners to that point without a
  // special case.
  Vector3d min{kInf, kInf, kInf};
  Vector3d max{-kInf, -kInf, -kInf};

  // A box around a single point has min == max and is not empty.
  constexpr bool isEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
  constexpr void contain(const Vector3d& p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
  constexpr void contain(const AxisAlignedBox3d& b) {
    // Without this return, adding the infinite corners of a default box would stretch this box to
    // infinity.
    if (b.isEmpty()) return;
    contain(b.min);
    contain(b.max);
  }
  // Grown by d on every side.
  constexpr AxisAlignedBox3d expanded(double d) const {
    return {min - Vector3d{d, d, d}, max + Vector3d{d, d, d}};
  }
  // Boxes that do not overlap give an inverted result: [0, 1] and [2, 3] on one axis yield min 2,
  // max 1, which isEmpty() reports.
  constexpr AxisAlignedBox3d intersection(const AxisAlignedBox3d& b) const {
    return {{std::max(min.x, b.min.x), std::max(min.y, b.min.y), std::max(min.z, b.min.z)},
            {std::min(max.x, b.max.x), std::min(max.y, b.max.y), std::min(max.z, b.max.z)}};
  }
  // Needs a non-empty box; on a default one the sum of opposite infinities is NaN.
  constexpr Vector3d center() const { return (min + max) * 0.5; }
  constexpr Vector3d diagonal() const { return max - min; }
  // Points on the faces count as inside.
  constexpr bool contains(const Vector3d& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
};

}  // namespace morvane
