#pragma once
// VertexGrid: a uniform grid over the brush engine's working positions (the object frame without
// scale), for the brush's sphere queries. The cells tile the bounds the vertices had at the last
// build; a vertex beyond them counts in the nearest border cell. Cells are numbered x fastest, so
// the cells x0..x1 of one (y, z) row hold one contiguous run of vertices.
//
// Moved vertices (update) stay listed in their home cell while they are at most one cell away
// from it, which is why every query box is grown by one cell; a vertex that goes further is
// skipped there and listed in the overflow list with its current cell. Once the overflow list
// outgrows a budget (a 32nd of the vertices, at least 4096) the grid is built again. Candidates
// are therefore a superset of the vertices in a box; the caller tests each one exactly.
//
// Build O(n) in parallel on the sculpt arena; update O(moved). Main thread or the single brush
// job, never two callers at once.

#include "platform/base/Vector3.h"
#include "sculpt/SculptArena.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

class VertexGrid {
public:
    /// Inclusive cell coordinates of a query, clamped to the grid.
    struct CellRange {
        std::array<int, 3> lo{};
        std::array<int, 3> hi{};
    };

    struct OverflowEntry {
        std::uint32_t vertex = 0;
        std::array<int, 3> cell{};
    };

    VertexGrid() = default;
    explicit VertexGrid(std::span<const Vector3> vertices) { build(vertices); }

    void build(std::span<const Vector3> vertices);
    /// After the `moved` vertices changed position; indices outside the grid's vertices are
    /// ignored.
    void update(std::span<const Vector3> vertices, std::span<const std::uint32_t> moved);

    /// The same update in steps, for callers that fold it into their own walk over the moved
    /// vertices: checkMoved() for each moved vertex (any threads, each vertex once) appends it to
    /// `leaving` when it left its home cell's neighbourhood; then, on one thread, addLeaving()
    /// with every list and settle(), which builds the grid again once the overflow is too long.
    void checkMoved(std::span<const Vector3> vertices, std::uint32_t v, std::vector<OverflowEntry>& leaving);
    void addLeaving(std::span<const OverflowEntry> leaving);
    void settle(std::span<const Vector3> vertices);

    std::size_t vertexCount() const { return home_.size(); }

    /// The cells that may hold vertices lying in the box [lo, hi] (unscaled coordinates; infinite
    /// bounds are allowed), grown by the one cell that moved vertices may be away.
    CellRange cellsAround(Vector3 lo, Vector3 hi) const;
    /// The vertices listed in cells x0..x1 of row (y, z); overflowed ones among them are stale.
    std::span<const std::uint32_t> row(int y, int z, int x0, int x1) const {
        const std::size_t first = cellIndex(x0, y, z), last = cellIndex(x1, y, z) + 1;
        return {sorted_.data() + offsets_[first], sorted_.data() + offsets_[last]};
    }
    bool overflowed(std::uint32_t v) const { return slot_[v] != 0; }
    std::span<const OverflowEntry> overflow() const { return overflow_; }

private:
    /// The cell coordinate of v along an axis, clamped to the grid; a value that is not a number
    /// gives 0. Vertices and query boxes go through the same arithmetic, so a box holds the cells
    /// of every vertex inside it.
    int coordinate(float v, int axis) const;
    std::array<int, 3> cellOf(Vector3 p) const;
    std::size_t cellIndex(int x, int y, int z) const {
        return (static_cast<std::size_t>(z) * dims_[1] + y) * dims_[0] + x;
    }

    Vector3 origin_;
    float cell_ = 1.0f;
    double inverse_ = 1.0;
    std::array<int, 3> dims_{1, 1, 1};
    std::vector<std::uint32_t> offsets_;  // per cell, into sorted_; one more entry at the end
    std::vector<std::uint32_t> sorted_;   // vertex numbers grouped by home cell
    std::vector<std::uint32_t> home_;     // per vertex: its home cell's index
    std::vector<std::uint32_t> slot_;     // per vertex: 0, or 1 + its place in overflow_
    std::vector<OverflowEntry> overflow_;
    std::vector<RunScratch<std::vector<OverflowEntry>>> leaving_;  // update() scratch
};

}  // namespace morvane
