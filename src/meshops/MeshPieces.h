#pragma once
// The connected pieces of a triangle mesh (triangles joined through shared edges), each with
// the map from its vertices to the source's, so that every per-vertex array (colour with the
// mask, gloss, metalness) follows its vertex into the piece. Closed pieces come first, then
// open ones, each in the order of their first triangle. Linear in the mesh size.

#include "kernel/KernelResult.h"
#include "platform/base/Vector3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

struct MeshPiece {
    /// Source vertex of each of the piece's vertices, in order of first use.
    std::vector<std::uint32_t> sourceVertex;
    /// The piece's triangles, indexing its own vertices, in source order.
    std::vector<std::uint32_t> triangles;
    bool closed = false;
};

/// Refused when a triangle names a vertex that is not there.
KernelResult<std::vector<MeshPiece>> splitIntoPieces(std::span<const Vector3> positions,
                                                     std::span<const std::uint32_t> triangles);

/// `source` picked through the piece's vertex map.
template <class T>
std::vector<T> pickVertices(const MeshPiece& piece, std::span<const T> source) {
    std::vector<T> out;
    out.reserve(piece.sourceVertex.size());
    for (std::uint32_t v : piece.sourceVertex) out.push_back(source[v]);
    return out;
}

}  // namespace morvane
