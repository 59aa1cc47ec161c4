#pragma once
// Double-precision 2-vector (points of a planar section polygon).

namespace morvane {

struct Vector2d {
  double x = 0, y = 0;

  constexpr bool operator==(const Vector2d&) const = default;
};

}  // namespace morvane
