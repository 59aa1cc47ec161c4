#include "platform/gfx/AreaWeightedNormals.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <cassert>
#include <cmath>

namespace morvane {

void computeAreaWeightedNormals(std::span<const Vector3> positions, std::span<const std::uint32_t> triangles,
                                const VertexFaceAdjacency& adjacency, std::vector<Vector3>& faceNormals,
                                std::span<Vector3> normals) {
    assert(adjacency.vertexCount() == positions.size() && normals.size() == positions.size());
    const std::size_t triangleCount = triangles.size() / 3;
    faceNormals.resize(triangleCount);
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, triangleCount, 4096), [&](const auto& range) {
        for (std::size_t f = range.begin(); f != range.end(); ++f) {
            const Vector3 a = positions[triangles[f * 3]];
            const Vector3 b = positions[triangles[f * 3 + 1]];
            const Vector3 c = positions[triangles[f * 3 + 2]];
            // Clockwise winding in the left-handed frame: (b - a) x (c - a) points out of the front.
            faceNormals[f] = Vector3::Cross(b - a, c - a);
        }
    });
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, positions.size(), 4096), [&](const auto& range) {
        for (std::size_t v = range.begin(); v != range.end(); ++v) {
            Vector3 sum;
            for (std::uint32_t f : adjacency.faces(v)) sum += faceNormals[f];
            // Normalise by hand: Vector3::normalized() zeroes lengths below 1e-5, which small
            // triangles reach.
            const float length = std::sqrt(sum.sqrMagnitude());
            normals[v] = length > 0.0f ? sum / length : Vector3::zero;
        }
    });
}

}  // namespace morvane
