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
// vertex the leaves holding it. refit() recomputes the leaves holding the moved vertices and then
// their ancestors only, so its cost follows the moved count.
// The tree keeps no reference to the arrays; build and refit read the arrays they are handed,
// which must hold the same triangles throughout (build anew after a topology change).

#include "platform/base/Vector3.h"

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
    std::vector<std::uint8_t> depth_;
    std::vector<std::uint32_t> order_;
    std::vector<std::uint32_t> leafVertexBegin_;  // per node, into leafVertices_; one more at the end
    std::vector<std::uint32_t> leafVertices_;     // each leaf's vertices, once each
    std::vector<std::uint32_t> vertexLeafBegin_;  // per vertex, into vertexLeaves_; one more at the end
    std::vector<std::int32_t> vertexLeaves_;      // the leaves holding each vertex
    std::vector<std::uint8_t> dirty_;   // refit scratch, all zero between calls
    std::vector<std::int32_t> leaves_;  // refit scratch
    std::vector<std::vector<std::int32_t>> found_;   // refit scratch, per task
    std::vector<std::vector<std::int32_t>> levels_;  // refit scratch: dirty inner nodes by depth
    std::size_t vertexCount_ = 0;
    int maxDepth_ = 0;
};

}  // namespace morvane
