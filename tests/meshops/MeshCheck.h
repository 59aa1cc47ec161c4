#pragma once
// Shape checks of render-mesh arrays through the geometry kernel. Kept apart from the engine's
// headers: the kernel's MeshTopology shares its name with the renderer's.

#include "platform/base/Vector3.h"

#include <cstdint>
#include <span>

namespace morvane::meshops_test {

struct MeshArrays {
    std::span<const Vector3> vertices;
    std::span<const std::uint32_t> triangles;
};

/// Every edge shared by exactly two triangles in opposite directions.
bool closed(MeshArrays mesh);
/// Positive for a closed mesh wound outwards.
double volume(MeshArrays mesh);
/// Two-sided Hausdorff distance between the two surfaces (sampled, see kernel/HausdorffDistance.h).
double hausdorff(MeshArrays a, MeshArrays b);
/// The largest distance from a vertex of `mesh` to the surface of `source`.
double farthestFrom(MeshArrays mesh, MeshArrays source);

}  // namespace morvane::meshops_test
