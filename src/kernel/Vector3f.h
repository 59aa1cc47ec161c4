#pragma once
// Single-precision 3-vector for per-vertex normals and RGB colours of a DMesh3.

#include "kernel/Vector3d.h"

namespace morvane {

struct Vector3f {
  float x = 0, y = 0, z = 0;

  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  constexpr bool operator==(const Vector3f&) const = default;

  static constexpr Vector3f from(const Vector3d& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
  }
  constexpr Vector3d toDouble() const { return {x, y, z}; }
};

}  // namespace morvane
