#pragma once
// LocalNormals: area-weighted vertex normals recomputed only around moved vertices, bit for bit
// as the mesh's full recalculation (computeAreaWeightedNormals) gives them: every vertex sharing
// a triangle with a moved vertex sums its triangles' face normals anew, in the same order and
// with the same arithmetic as the full recalculation. The face normals are computed where they
// are summed, from the current positions, so nothing is stored per triangle and unmoved
// triangles give the same bits as they did. O(moved x triangles per vertex).
//
// One pass has two steps so that callers can fold them into their own parallel walks over the
// moved vertices: touch() each moved vertex (any threads), which lists the vertices to renew,
// each once, then renew() those lists (any threads, after every touch). Vertices are claimed by
// tagging them with the pass number, so nothing is cleared between passes. One pass at a time.

#include "platform/base/Vector3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

class VertexFaceAdjacency;

class LocalNormals {
public:
    /// Sizes the claims for `vertexCount` vertices.
    void build(std::size_t vertexCount);

    /// Starts a pass (not while one runs).
    void begin();
    /// Step one, for each vertex that moved (indices outside the adjacency are ignored): appends
    /// to `changed` the vertices sharing a triangle with it, itself included, that no touch of
    /// this pass listed yet. Any thread; `adjacency` must list `triangles` for as many vertices as
    /// build() was given.
    void touch(std::uint32_t v, std::span<const std::uint32_t> triangles, const VertexFaceAdjacency& adjacency,
               std::vector<std::uint32_t>& changed);
    /// Step two, after every touch of the pass: rewrites `normals` of the listed vertices from
    /// `positions`. Any thread, on disjoint lists.
    static void renew(std::span<const std::uint32_t> changed, std::span<const Vector3> positions,
                      std::span<const std::uint32_t> triangles, const VertexFaceAdjacency& adjacency,
                      std::span<Vector3> normals);

private:
    std::vector<std::uint16_t> claim_;  // per vertex: the last pass that listed it
    std::uint16_t pass_ = 0;
};

}  // namespace morvane
