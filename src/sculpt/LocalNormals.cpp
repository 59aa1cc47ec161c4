/*
 * Renews vertex normals around moved vertices in two steps that share one claim array. begin picks
 * a new pass number, touch uses it to gather each affected vertex into exactly one caller's list,
 * and renew recomputes the normals of those lists. touch reads no positions, but renew does, so
 * the positions must be final before renew starts.
 */
#include "sculpt/LocalNormals.h"

#include "platform/gfx/VertexFaceAdjacency.h"
#include "sculpt/PassClaim.h"

#include <cmath>

namespace morvane {

void LocalNormals::build(std::size_t vertexCount) {
    claim_.assign(vertexCount, 0);
    // Zero means never claimed: the first begin moves on to pass 1, so the fresh zeros match no
    // running pass.
    pass_ = 0;
}

void LocalNormals::begin() { pass_ = nextPass(pass_, claim_); }

void LocalNormals::touch(std::uint32_t v, std::span<const std::uint32_t> triangles,
                         const VertexFaceAdjacency& adjacency, std::vector<std::uint32_t>& changed) {
    if (v >= adjacency.vertexCount()) return;
    std::uint16_t* claims = claim_.data();
    const std::uint16_t pass = pass_;
    // The vertex is claimed before its faces are walked, so one without triangles is listed too;
    // renew then gives it a zero normal.
    if (claim(claims[v], pass)) changed.push_back(v);
    for (std::uint32_t f : adjacency.faces(v)) {
        const std::uint32_t* corners = &triangles[3 * std::size_t(f)];
        // When two threads reach the same corner, one claim wins and one list receives it. That
        // keeps the lists disjoint, so parallel renew calls never write the same normal.
        for (int k = 0; k < 3; ++k)
            if (corners[k] != v && claim(claims[corners[k]], pass)) changed.push_back(corners[k]);
    }
}

void LocalNormals::renew(std::span<const std::uint32_t> changed, std::span<const Vector3> positions,
                         std::span<const std::uint32_t> triangles, const VertexFaceAdjacency& adjacency,
                         std::span<Vector3> normals) {
    const Vector3* p = positions.data();
    for (std::uint32_t v : changed) {
        // The face normals, sum and normalisation of computeAreaWeightedNormals.
        Vector3 sum;
        for (std::uint32_t f : adjacency.faces(v)) {
            const std::uint32_t* corners = &triangles[3 * std::size_t(f)];
            const Vector3 a = p[corners[0]], b = p[corners[1]], c = p[corners[2]];
            // The cross product is left unnormalised: its length is twice the triangle's area,
            // which is the weight. A right triangle with legs 2 and 3 adds a vector of length 6.
            sum += Vector3::Cross(b - a, c - a);
        }
        const float length = std::sqrt(sum.sqrMagnitude());
        // A zero or NaN length fails the comparison and yields the zero vector instead of a
        // division by it.
        normals[v] = length > 0.0f ? sum / length : Vector3::zero;
    }
}

}  // namespace morvane
