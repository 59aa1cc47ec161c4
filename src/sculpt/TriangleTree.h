#pragma once
// TriangleTree: a bounding-box tree over the triangles of the brush engine's working arrays
// (float positions, three vertex indices per triangle), walked by the ray cast.
//
// Build: top-down, each node split at the median triangle centroid along the longest axis of its
// centroids' box, leaves of at most kLeafSize triangles, large subtrees in parallel on the sculpt
// arena; O(n log n). Nodes are laid out depth first: the left child follows its parent, the right
// child follows the left subtree, so every parent precedes its children.
// Boxes are the exact bounds of their triangles' corners (corners that are not finite numbers are
// left out: such a triangle is never hit); each leaf keeps its distinct corners for that, and each
// vertex the leaves holding it. A refit recomputes the leaves holding the moved vertices and then
// their ancestors only, so its cost follows the moved count. It runs in two steps that callers
// may fold into their own parallel walk over the moved vertices: markMoved() claims the leaves
// and their ancestors; fitLeaves() fits the leaves, and whoever fits the last claimed child of
// an ancestor fits the ancestor, bottom-up without a serial pass.
// The tree keeps no reference to the arrays; build and refit read the arrays they are handed,
// which must hold the same triangles throughout (build anew after a topology change).

#include "platform/base/Vector3.h"
#include "sculpt/SculptArena.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace morvane {

class TriangleTree {
public:
    static constexpr int kLeafSize = 8;

    struct Node {
        Vector3 min;
        Vector3 max;
        /// Leaf: first slot in order(); inner node: index of the right child.
        std::int32_t first = 0;
        /// Leaf: triangle count (1 or more); inner node: 0 (the left child is the next node).
        std::int32_t count = 0;
    };

    /// Refuses (nothing, with the reason in `error`) an index list whose length is not a multiple
    /// of three or that names a vertex outside `vertices`.
    static std::optional<TriangleTree> build(std::span<const Vector3> vertices,
                                             std::span<const std::uint32_t> triangles,
                                             std::string* error = nullptr);

    /// Refits after the `moved` vertices changed position; indices outside the tree's vertices
    /// are ignored.
    void refit(std::span<const Vector3> vertices, std::span<const std::uint32_t> moved);

    /// The same refit in steps: beginRefit() (not while a refit runs); markMoved() for every
    /// moved vertex (any threads), which appends the leaves it claims first to `leaves`; then,
    /// after every mark, fitLeaves() on the claimed leaves (any threads, disjoint lists).
    void beginRefit();
    void markMoved(std::uint32_t v, std::vector<std::int32_t>& leaves);
    void fitLeaves(std::span<const std::int32_t> leaves, std::span<const Vector3> vertices);

    /// Depth first; empty for a mesh without triangles.
    std::span<const Node> nodes() const { return nodes_; }
    /// Triangle numbers grouped by leaf.
    std::span<const std::uint32_t> order() const { return order_; }
    std::size_t vertexCount() const { return vertexCount_; }
    std::size_t triangleCount() const { return order_.size(); }

private:
    TriangleTree() = default;
    void listLeafVertices(std::span<const std::uint32_t> triangles);
    void listVertexLeaves();
    void fitLeafVertices(std::int32_t leaf, std::span<const Vector3> vertices);
    void fitAll(std::span<const Vector3> vertices);

    std::vector<Node> nodes_;
    std::vector<std::int32_t> parent_;
    std::vector<std::uint32_t> order_;
    std::vector<std::uint32_t> leafVertexBegin_;  // per node, into leafVertices_; one more at the end
    std::vector<std::uint32_t> leafVertices_;     // each leaf's vertices, once each
    std::vector<std::uint32_t> vertexLeafBegin_;  // per vertex, into vertexLeaves_; one more at the end
    std::vector<std::int32_t> vertexLeaves_;      // the leaves holding each vertex
    std::vector<std::uint16_t> claim_;    // per node: the last refit that claimed it
    std::vector<std::uint16_t> arrived_;  // per inner node: the last refit in which a child arrived
    std::vector<RunScratch<std::vector<std::int32_t>>> found_;  // refit() scratch
    std::uint16_t pass_ = 0;
    std::size_t vertexCount_ = 0;
};

}  // namespace morvane
