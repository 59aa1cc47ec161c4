/*
 * Sorts vertices into a uniform grid of cells and keeps that grid usable while they move. build()
 * sizes the cells from the bounds and vertex count, then fills the cell lists with a counting
 * sort. update() leaves those lists alone: a vertex may drift one cell from its home, and one that
 * goes further is entered in an overflow list with its current cell. cellsAround() widens its
 * range by one cell to make up for the drift, so the two tolerances must change together. Once the
 * overflow grows too long, the grid is built anew.
 */
#include "sculpt/VertexGrid.h"

#include "sculpt/SculptArena.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_reduce.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace morvane {

namespace {

constexpr int kMaxDim = 1 << 16;
constexpr std::size_t kGrain = 1 << 14;
constexpr std::size_t kParallelUpdate = 16384;  // moved vertices from which an update is split

struct Bounds3 {
    Vector3 lo{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
               std::numeric_limits<float>::infinity()};
    Vector3 hi = -lo;
    void add(Vector3 p) {
        // Such a point would stretch the bounds without limit. It still gets a cell, because
        // coordinate() clamps infinities and sends NaN to 0.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    void add(const Bounds3& b) {
        lo = Vector3::Min(lo, b.lo);
        hi = Vector3::Max(hi, b.hi);
    }
    bool empty() const { return lo.x > hi.x; }
};

// Counted in double, as three axes of 65536 cells reach 2^48, more than 32 bits hold.
double cellTotal(const std::array<double, 3>& extent, double size) {
    double total = 1;
    for (double e : extent) total *= std::clamp(std::ceil(e / size), 1.0, double(kMaxDim));
    return total;
}

// About half as many cells as vertices: small enough to keep the offsets light, fine enough that
// a brush of a few cells' radius tests few vertices outside its sphere.
double chooseCellSize(const std::array<double, 3>& extent, std::size_t vertexCount) {
    const double target = std::max(1.0, double(vertexCount) / 2);
    const double largest = std::max({extent[0], extent[1], extent[2]});
    // With no extent on any axis one cell holds everything, so the size merely has to be positive.
    if (!(largest > 0)) return 1.0;
    double coarse = largest, fine = largest / kMaxDim;
    if (cellTotal(extent, fine) <= target) return fine;
    // Bisects by geometric mean, since the sizes span a factor of 65536. `coarse` meets the target
    // throughout and `fine` does not. For 1000 vertices in a unit cube the target is 500 and the
    // size settles near 1/7: 7 x 7 x 7 = 343 cells fit, 8 x 8 x 8 = 512 do not.
    for (int i = 0; i < 60; ++i) {
        const double mid = std::sqrt(coarse * fine);
        (cellTotal(extent, mid) <= target ? coarse : fine) = mid;
    }
    return coarse;
}

}  // namespace

int VertexGrid::coordinate(float v, int axis) const {
    // Positions outside the bounds of the last build land in the edge cells, so a moved vertex
    // still has a valid cell.
    const double x = (double(v) - origin_[axis]) * inverse_;
    // Truncation is the floor here, as x >= 0.
    return x >= 0 ? int(std::min(x, double(dims_[axis] - 1))) : 0;  // not a number: 0
}

std::array<int, 3> VertexGrid::cellOf(Vector3 p) const { return {coordinate(p.x, 0), coordinate(p.y, 1), coordinate(p.z, 2)}; }

void VertexGrid::build(std::span<const Vector3> vertices) {
    const std::size_t n = vertices.size();
    Bounds3 bounds;
    SculptArena::get().execute([&] {
        bounds = tbb::parallel_reduce(
            tbb::blocked_range<std::size_t>(0, n, kGrain), Bounds3{},
            [&](const tbb::blocked_range<std::size_t>& r, Bounds3 b) {
                for (std::size_t i = r.begin(); i != r.end(); ++i) b.add(vertices[i]);
                return b;
            },
            [](Bounds3 a, const Bounds3& b) {
                a.add(b);
                return a;
            });
    });
    // Reached with no vertices or no finite ones; the grid then becomes a single cell at the
    // origin.
    if (bounds.empty()) bounds.lo = bounds.hi = Vector3::zero;
    origin_ = bounds.lo;
    const std::array<double, 3> extent{double(bounds.hi.x) - bounds.lo.x, double(bounds.hi.y) - bounds.lo.y,
                                       double(bounds.hi.z) - bounds.lo.z};
    cell_ = float(chooseCellSize(extent, n));
    inverse_ = 1.0 / cell_;
    for (int k = 0; k < 3; ++k) dims_[k] = int(std::clamp(std::ceil(extent[k] / cell_), 1.0, double(kMaxDim)));
    const std::size_t cells = std::size_t(dims_[0]) * dims_[1] * dims_[2];

    home_.resize(n);
    sorted_.resize(n);
    // 0 means not in the overflow; other values are the overflow index plus one.
    slot_.assign(n, 0);
    overflow_.clear();
    offsets_.assign(cells + 1, 0);
    SculptArena::get().execute([&] {
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, n, kGrain), [&](const auto& r) {
            for (std::size_t i = r.begin(); i != r.end(); ++i) {
                const auto c = cellOf(vertices[i]);
                home_[i] = std::uint32_t(cellIndex(c[0], c[1], c[2]));
                std::atomic_ref<std::uint32_t>(offsets_[home_[i] + 1]).fetch_add(1, std::memory_order_relaxed);
            }
        });
        // Turns counts into starts: cells holding 2, 0 and 3 vertices give 0, 2, 2, 5.
        for (std::size_t c = 0; c < cells; ++c) offsets_[c + 1] += offsets_[c];
        std::vector<std::uint32_t> cursor(offsets_.begin(), offsets_.end() - 1);
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, n, kGrain), [&](const auto& r) {
            for (std::size_t i = r.begin(); i != r.end(); ++i) {
                // Threads take places in a cell as they come, so the order of vertices within a
                // cell can differ between builds.
                const std::uint32_t at =
                    std::atomic_ref<std::uint32_t>(cursor[home_[i]]).fetch_add(1, std::memory_order_relaxed);
                sorted_[at] = std::uint32_t(i);
            }
        });
    });
}

// The parallel part relies on `moved` naming a vertex once, since a vertex already in the overflow
// has its entry rewritten in place. New entries are collected per run and appended serially,
// because appending can move the overflow array.
void VertexGrid::update(std::span<const Vector3> vertices, std::span<const std::uint32_t> moved) {
    const std::size_t runs = SculptArena::runs(moved.size(), kParallelUpdate);
    leaving_.resize(std::max(leaving_.size(), runs));
    SculptArena::forRuns(moved.size(), runs, [&](std::size_t run, std::size_t begin, std::size_t end) {
        leaving_[run].items.clear();
        for (std::size_t i = begin; i < end; ++i) checkMoved(vertices, moved[i], leaving_[run].items);
    });
    for (std::size_t run = 0; run < runs; ++run) addLeaving(leaving_[run].items);
    settle(vertices);
}

void VertexGrid::checkMoved(std::span<const Vector3> vertices, std::uint32_t v, std::vector<OverflowEntry>& leaving) {
    if (v >= home_.size()) return;
    const auto c = cellOf(vertices[v]);
    // Once in the overflow a vertex stays there until the next build, even if it returns to its
    // home.
    if (slot_[v] != 0) {
        overflow_[slot_[v] - 1].cell = c;
        return;
    }
    const std::uint32_t home = home_[v], dx = std::uint32_t(dims_[0]), dy = std::uint32_t(dims_[1]);
    // Unpacks the home cell, with x running fastest: for dx = 4, dy = 3 and home 17, row is 4 and
    // the cell is (1, 1, 1).
    const std::uint32_t row = home / dx;
    const int hx = int(home % dx), hy = int(row % dy), hz = int(row / dy);
    if (std::abs(c[0] - hx) > 1 || std::abs(c[1] - hy) > 1 || std::abs(c[2] - hz) > 1) leaving.push_back({v, c});
}

void VertexGrid::addLeaving(std::span<const OverflowEntry> leaving) {
    for (const OverflowEntry& e : leaving) {
        overflow_.push_back(e);
        slot_[e.vertex] = std::uint32_t(overflow_.size());
    }
}

void VertexGrid::settle(std::span<const Vector3> vertices) {
    // Up to 131072 vertices the limit is 4096 entries; a mesh of 1000000 allows 31250. build()
    // empties the overflow.
    if (overflow_.size() > std::max<std::size_t>(4096, home_.size() / 32)) build(vertices);
}

VertexGrid::CellRange VertexGrid::cellsAround(Vector3 lo, Vector3 hi) const {
    CellRange range;
    for (int k = 0; k < 3; ++k) {
        range.lo[k] = std::max(0, coordinate(lo[k], k) - 1);
        range.hi[k] = std::min(dims_[k] - 1, coordinate(hi[k], k) + 1);
        // A box whose hi lies well below its lo still yields one cell on that axis instead of an
        // inverted range.
        if (range.hi[k] < range.lo[k]) range.hi[k] = range.lo[k];
    }
    return range;
}

}  // namespace morvane
