#pragma once
// How big a topology command's result will be, told before it starts: commands whose predicted
// output passes kMaxVertices are refused, those at or above kWarnVertices ask first (the same
// threshold at which subdivision asks). Predictions come from the surface area: an isotropic
// remesh tiles it with near-equilateral triangles of the edge length, a voxel remesh puts about
// one vertex on every cell face the surface crosses. Area: O(n), parallel.

#include "platform/base/Vector3.h"

#include <cstdint>
#include <span>

namespace morvane {

struct OutputBudget {
    static constexpr double kWarnVertices = 1'000'000;
    static constexpr double kMaxVertices = 8'000'000;

    enum class Verdict { fine, warn, refuse };
    /// refuse also for a prediction that is not a finite number.
    static Verdict judge(double predictedVertices);

    /// Area of the triangles with every position scaled component-wise by `scale`; triangles
    /// naming no vertex are skipped.
    static double surfaceArea(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles,
                              Vector3 scale = Vector3::one);
    static double remeshVertices(double area, double edgeLength);
    static double voxelVertices(double area, double voxelSize);
};

}  // namespace morvane
