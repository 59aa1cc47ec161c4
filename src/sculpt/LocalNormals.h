#pragma once
// LocalNormals: area-weighted vertex normals recomputed only around moved vertices, bit for bit
// as the mesh's full recalculation (computeAreaWeightedNormals) gives them. It keeps every
// triangle's face normal: after a move only the triangles touching a moved vertex get theirs
// again (each once), and every vertex of those triangles sums its triangles' normals anew, in the
// same order and with the same arithmetic as the full recalculation. O(moved x triangles per
// vertex), in parallel on the sculpt arena for large moves. One caller at a time.
//
// The face normals are only valid while every position change is reported through update().

#include "platform/base/Vector3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

class VertexFaceAdjacency;

class LocalNormals {
public:
    /// Computes every face normal. `triangles` must name vertices of `positions` only.
    void build(std::span<const Vector3> positions, std::span<const std::uint32_t> triangles);

    /// Rewrites `normals` of every vertex sharing a triangle with a vertex of `moved` (each
    /// listed once; indices outside the adjacency are ignored). `adjacency` must list the
    /// triangles given to build() for as many vertices as `positions` and `normals` hold.
    /// Returns the rewritten vertices, in no particular order, valid until the next call.
    std::span<const std::uint32_t> update(std::span<const Vector3> positions, std::span<const std::uint32_t> triangles,
                                          const VertexFaceAdjacency& adjacency, std::span<const std::uint32_t> moved,
                                          std::span<Vector3> normals);

private:
    std::vector<Vector3> faceNormals_;
    std::vector<std::uint8_t> state_;  // per vertex: 0, moved or ring; all 0 between calls
    std::vector<std::uint32_t> changed_;
    std::vector<std::vector<std::uint32_t>> rings_;  // per task: ring vertices that did not move
};

}  // namespace morvane
