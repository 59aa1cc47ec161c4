#pragma once
// How big a topology command's result will be, told before it starts, for OutputBudget to judge.
// Predictions come from the surface area: an isotropic remesh tiles it with near-equilateral
// triangles of the edge length, a voxel remesh puts about one vertex on every cell face the
// surface crosses. Area: O(n), parallel.

#include "platform/base/Vector3.h"

#include <cstdint>
#include <span>

namespace morvane {

struct OutputEstimate {
    /// Area of the triangles with every position scaled component-wise by `scale`; triangles
    /// naming no vertex are skipped.
    static double surfaceArea(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles,
                              Vector3 scale = Vector3::one);
    static double remeshVertices(double area, double edgeLength);
    static double voxelVertices(double area, double voxelSize);
};

}  // namespace morvane
