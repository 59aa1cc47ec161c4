#pragma once
// How big a topology command's result will be, told before it starts, for OutputBudget to judge.
// Predictions come from the surface area: an isotropic remesh tiles it with near-equilateral
// triangles of the edge length; a voxel remesh puts one vertex on every grid edge the surface
// crosses, and a surface crosses about its area projected onto the three axis planes over cell^2
// of them (a sphere half as many again as its area says, an axis-aligned cube exactly its area).
// Areas: O(n), parallel.

#include "platform/base/Vector3.h"

#include <cstdint>
#include <span>

namespace morvane {

struct OutputEstimate {
    /// Area of the triangles with every position scaled component-wise by `scale`; triangles
    /// naming no vertex are skipped.
    static double surfaceArea(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles,
                              Vector3 scale = Vector3::one);
    /// The same triangles' areas projected onto the three axis planes, summed: area times
    /// (|nx| + |ny| + |nz|) of each.
    static double axisProjectedArea(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles,
                                    Vector3 scale = Vector3::one);
    static double remeshVertices(double area, double edgeLength);
    static double voxelVertices(double axisProjectedArea, double voxelSize);
};

}  // namespace morvane
