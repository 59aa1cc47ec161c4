/*
 * Runs the triangles through a kernel mesh to find the connected components, then copies each one
 * out of the source arrays under its own vertex numbering.
 */
#include "meshops/MeshPieces.h"

#include "kernel/ConnectedComponents.h"
#include "kernel/DMesh3.h"

#include <utility>

namespace morvane {

KernelResult<std::vector<MeshPiece>> splitIntoPieces(std::span<const Vector3> positions,
                                                     std::span<const std::uint32_t> triangles) {
    // The kernel mesh keeps the triangles in source order, so its triangle ids are the source's.
    DMesh3Buffers buffers;
    buffers.positions.reserve(3 * positions.size());
    for (const Vector3& p : positions) buffers.positions.insert(buffers.positions.end(), {p.x, p.y, p.z});
    buffers.triangles.assign(triangles.begin(), triangles.end());
    KernelResult<DMesh3> mesh = DMesh3::fromBuffers(std::move(buffers));
    if (!mesh) return mesh.error();

    std::vector<MeshPiece> closed, open;
    // Piece index of each source vertex, -1 while the current piece has not used it; one array
    // serves all pieces.
    std::vector<std::int32_t> local(positions.size(), -1);
    for (const MeshComponent& component : findConnectedComponents(mesh.value())) {
        MeshPiece piece;
        piece.closed = component.closed;
        piece.triangles.reserve(3 * component.triangles.size());
        for (std::int32_t t : component.triangles)
            for (int corner = 0; corner < 3; ++corner) {
                const std::uint32_t v = triangles[3 * std::size_t(t) + corner];
                // Numbers are given on first use: a first triangle 7, 3, 9 makes sourceVertex 7,
                // 3, 9 and corners 0, 1, 2.
                if (local[v] < 0) {
                    local[v] = std::int32_t(piece.sourceVertex.size());
                    piece.sourceVertex.push_back(v);
                }
                piece.triangles.push_back(std::uint32_t(local[v]));
            }
        // Only the entries this piece used are reset, which keeps the split linear; a vertex where
        // two pieces merely touch gets a copy in each.
        for (std::uint32_t v : piece.sourceVertex) local[v] = -1;
        (piece.closed ? closed : open).push_back(std::move(piece));
    }
    for (MeshPiece& piece : open) closed.push_back(std::move(piece));
    return closed;
}

}  // namespace morvane
