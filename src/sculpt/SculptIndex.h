#pragma once
// SculptIndex: the acceleration structures of the brush engine's working arrays, kept in step
// with them: the triangle adjacency, the ray tree (TriangleTree), the vertex grid (VertexGrid),
// the local normal recalculation (LocalNormals) and the vertex marks the brush search orders its
// results with. Built once per mesh (the brush engine's setCurrentObject); at the end of every
// brush pass the moved vertices refit the tree, update the grid and renew the normals around
// them, in one parallel walk over the moved vertices and one over what it claimed. Main thread,
// or the brush worker while the main thread waits for it.

#include "platform/base/Vector3.h"
#include "platform/gfx/VertexFaceAdjacency.h"
#include "sculpt/LocalNormals.h"
#include "sculpt/SculptArena.h"
#include "sculpt/TriangleTree.h"
#include "sculpt/VertexGrid.h"
#include "sculpt/VertexMarks.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace morvane {

class SculptIndex {
public:
    /// Refuses (nullptr, with the reason in `error`) an index list whose length is not a multiple
    /// of three or that names a vertex outside `vertices`.
    static std::unique_ptr<SculptIndex> build(std::span<const Vector3> vertices,
                                              std::span<const std::uint32_t> triangles,
                                              std::string* error = nullptr);

    std::size_t vertexCount() const { return grid_.vertexCount(); }
    std::size_t triangleCount() const { return tree_.triangleCount(); }

    /// After the given vertices (each once) moved: refits the tree, updates the grid and
    /// recomputes `normals` around them, the three at once. Returns the vertices whose normal was
    /// rewritten (valid until the next call). Every position change since the build must be
    /// reported here, or tree and grid fall out of step with the arrays.
    std::span<const std::uint32_t> moved(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles,
                                         std::span<const std::uint32_t> movedVertices, std::span<Vector3> normals);
    /// Only the grid, between the samples of one pass (the rest follows with moved()).
    void updateGrid(std::span<const Vector3> vertices, std::span<const std::uint32_t> movedVertices) {
        grid_.update(vertices, movedVertices);
    }

    const TriangleTree& tree() const { return tree_; }
    const VertexGrid& grid() const { return grid_; }
    const VertexFaceAdjacency& adjacency() const { return adjacency_; }
    VertexMarks& marks() { return marks_; }
    /// Scratch of the brush search (VertexSearch), kept from search to search: one list per run.
    std::vector<RunScratch<std::vector<std::uint32_t>>>& searchLists() { return searchLists_; }

private:
    explicit SculptIndex(TriangleTree tree) : tree_(std::move(tree)) {}

    /// What one run of moved() claimed, on cache lines of its own.
    struct alignas(64) Run {
        std::vector<std::uint32_t> changed;
        std::vector<std::int32_t> leaves;
        std::vector<VertexGrid::OverflowEntry> leaving;
    };

    TriangleTree tree_;
    VertexGrid grid_;
    VertexFaceAdjacency adjacency_;
    LocalNormals normals_;
    VertexMarks marks_;
    std::vector<Run> runs_;              // moved() scratch, kept for the next call
    std::vector<RunScratch<std::vector<std::uint32_t>>> searchLists_;
    std::vector<std::uint32_t> changed_;  // moved() result
};

}  // namespace morvane
