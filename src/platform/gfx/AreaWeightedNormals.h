#pragma once
// Area-weighted vertex normals: every triangle adds its unnormalised face normal (its area times
// two, along the normal) to its three corners, and each vertex normalises its sum. Two parallel
// passes, O(vertices + triangles); a vertex that no triangle uses gets a zero normal.

#include "platform/base/Vector3.h"
#include "platform/gfx/VertexFaceAdjacency.h"

#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

// `adjacency` must have been built from `triangles` for positions.size() vertices; `faceNormals`
// is scratch space kept by the caller between calls.
void computeAreaWeightedNormals(std::span<const Vector3> positions, std::span<const std::uint32_t> triangles,
                                const VertexFaceAdjacency& adjacency, std::vector<Vector3>& faceNormals,
                                std::span<Vector3> normals);

}  // namespace morvane
