#pragma once
// Single-precision 2-vector for per-vertex texture coordinates of a DMesh3.

namespace morvane {

struct Vector2f {
  float x = 0, y = 0;

  constexpr float& operator[](int i) { return i == 0 ? x : y; }
  constexpr float operator[](int i) const { return i == 0 ? x : y; }
  constexpr bool operator==(const Vector2f&) const = default;
};

}  // namespace morvane
