/*
 * Builds and refreshes the brush's lookup structures together, so that they describe the same
 * vertices. moved() makes two walks joined by per-run scratch: the first claims the leaves and
 * vertices that a move affects, the second refits and renews them. The calling thread then merges
 * the runs' lists and settles the grid.
 */
#include "sculpt/SculptIndex.h"

#include "sculpt/SculptArena.h"

#include <algorithm>

namespace morvane {

// The tree comes first because its build is the one step that can refuse the input, and nothing
// else is built after a refusal.
std::unique_ptr<SculptIndex> SculptIndex::build(std::span<const Vector3> vertices,
                                                std::span<const std::uint32_t> triangles, std::string* error) {
    std::optional<TriangleTree> tree = TriangleTree::build(vertices, triangles, error);
    if (!tree) return nullptr;
    std::unique_ptr<SculptIndex> index(new SculptIndex(std::move(*tree)));
    index->grid_.build(vertices);
    index->adjacency_.build(vertices.size(), triangles);
    index->normals_.build(vertices.size());
    index->marks_.resize(vertices.size());
    return index;
}

std::span<const std::uint32_t> SculptIndex::moved(std::span<const Vector3> vertices,
                                                  std::span<const std::uint32_t> triangles,
                                                  std::span<const std::uint32_t> movedVertices,
                                                  std::span<Vector3> normals) {
    // Below this many moved vertices both walks stay on the calling thread.
    constexpr std::size_t kParallel = 2048;
    // With 4096 moved vertices and 8 threads this gives 32 runs of 128 vertices.
    const std::size_t runs = SculptArena::runs(movedVertices.size(), kParallel);
    // The scratch only grows, so a smaller call leaves old lists past `runs`; the loops below stop
    // at `runs`, not at the vector's size.
    runs_.resize(std::max(runs_.size(), runs));
    tree_.beginRefit();
    normals_.begin();
    SculptArena::forRuns(movedVertices.size(), runs, [&](std::size_t r, std::size_t begin, std::size_t end) {
        Run& run = runs_[r];
        run.changed.clear();
        run.leaves.clear();
        run.leaving.clear();
        for (std::size_t i = begin; i < end; ++i) {
            const std::uint32_t v = movedVertices[i];
            tree_.markMoved(v, run.leaves);
            grid_.checkMoved(vertices, v, run.leaving);
            normals_.touch(v, triangles, adjacency_, run.changed);
        }
    });
    // Every leaf and vertex is claimed: each run fits and renews what it claimed.
    SculptArena::forRuns(runs, runs, [&](std::size_t, std::size_t begin, std::size_t end) {
        // With as many runs as items, begin is r and end is r + 1, so a task handles one list.
        for (std::size_t r = begin; r < end; ++r) {
            tree_.fitLeaves(runs_[r].leaves, vertices);
            LocalNormals::renew(runs_[r].changed, vertices, triangles, adjacency_, normals);
        }
    });
    changed_.clear();
    for (std::size_t r = 0; r < runs; ++r) {
        grid_.addLeaving(runs_[r].leaving);
        changed_.insert(changed_.end(), runs_[r].changed.begin(), runs_[r].changed.end());
    }
    grid_.settle(vertices);
    return changed_;
}

}  // namespace morvane
