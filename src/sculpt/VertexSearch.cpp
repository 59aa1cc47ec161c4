/*
 * Finds the vertices in a brush sphere in stages. The sphere's box selects grid cells; their rows
 * and the overflow entries are tested by accepts() into one list per run, the survivors are marked
 * on one thread, and the marks are read back in ascending order while entry() fills in each
 * result. The lists and marks belong to the index and are reused from search to search.
 */
#include "sculpt/VertexSearch.h"

#include "sculpt/SculptArena.h"
#include "sculpt/SculptIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace morvane {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr std::size_t kParallelCells = 512;      // cells from which the candidate test is split
constexpr std::size_t kParallelEntries = 16384;  // overflow entries from which their test is split

struct Span {
    std::uint32_t first = UINT32_MAX;
    std::uint32_t last = 0;
    void add(std::uint32_t v) {
        first = std::min(first, v);
        last = std::max(last, v);
    }
};

}  // namespace

VertexSearch::VertexSearch(const Sculpting_findverts::Params& params, bool parallel)
    : p_(params), parallel_(parallel) {
    const Vector3 s = params.hitTransformScale;
    // Exactly 1 on every axis skips the multiplication per vertex; a scale that is not a number
    // compares unequal and so counts as scaled.
    scaled_ = !(s.x == 1.0f && s.y == 1.0f && s.z == 1.0f);
}

Quaternion VertexSearch::alphaRotation(const Sculpter::stroke& sample, int c, std::span<const Quaternion> reversed) {
    // With exactly two hits each copy has its own roll; otherwise all copies share entry 0.
    const float roll = sample.brush_addrotation[sample.hitsCount == 2 ? c : 0];
    return Quaternion::Euler(0.0f, 0.0f, roll - 90.0f) * reversed[c];
}

bool VertexSearch::accepts(std::uint32_t v, const Sphere& s, float rr) const {
    if (p_.use_locked_verts && (*p_.locked_verts)[v]) return false;
    if (p_.backFaceCulling && Vector3::Dot(p_.oldnormals[v], s.forward) > 0.0f) return false;
    if (p_.mask_hidden && p_.meshColors[v].a < 1.0f) return false;
    const Vector3 q = scaled_ ? Vector3::Scale(p_.vertices[v], p_.hitTransformScale) : p_.vertices[v];
    const float dd = (q - s.center).sqrMagnitude();
    // A vertex exactly at the radius is accepted, and entry() then gives it weight 0.
    return dd <= rr;
}

FoundVertex VertexSearch::entry(std::uint32_t v, const Sphere& s, float rr) const {
    const Vector3 q = scaled_ ? Vector3::Scale(p_.vertices[v], p_.hitTransformScale) : p_.vertices[v];
    const Vector3 d = q - s.center;
    FoundVertex e;
    e.index = std::int32_t(v);
    if (p_.useAlpha) {
        const Vector3 turned = s.alphaRotation * d;
        // Maps offsets of -radius..radius to 0..1: with radius 2, an offset of -2 gives 0, 0 gives
        // 0.5 and 2 gives 1.
        e.u = (turned.x / s.radius + 1.0f) / 2.0f;
        e.v = (turned.y / s.radius + 1.0f) / 2.0f;
    }
    // The weight falls with the squared distance: half way to the edge it is 1 - 0.25 = 0.75.
    e.w = 1.0f - d.sqrMagnitude() / rr;
    return e;
}

void VertexSearch::find(const Sphere& s, std::vector<FoundVertex>& out) {
    out.clear();
    if (!(s.radius > 0.0f) || !std::isfinite(s.radius)) return;
    const float rr = s.radius * s.radius;
    SculptIndex& index = *p_.index;
    const VertexGrid& grid = index.grid();
    // Capped at the length of the position array, so a vertex number taken from the grid cannot
    // index past its end.
    const std::uint32_t limit = std::uint32_t(std::min<std::size_t>(s.limit, p_.vertices.size()));

    // The sphere's box in the unscaled frame the grid is built in, grown a little against rounding.
    Vector3 lo, hi;
    for (int k = 0; k < 3; ++k) {
        const float scale = scaled_ ? p_.hitTransformScale[k] : 1.0f;
        float a = (s.center[k] - s.radius) / scale, b = (s.center[k] + s.radius) / scale;
        // A negative scale swaps the ends of the interval.
        if (a > b) std::swap(a, b);
        // A zero scale divides to an infinity or to no number at all; the whole axis is then
        // searched and accepts() alone decides. The padding below leaves the infinities unchanged.
        if (!std::isfinite(a) || !std::isfinite(b)) {
            a = -kInf;
            b = kInf;
        }
        // The pad grows with the coordinates (ends 2 and 4 give about 0.0006); the tiny constant
        // keeps it above zero when both ends are 0.
        const float pad = 1e-4f * (std::fabs(a) + std::fabs(b)) + 1e-30f;
        lo[k] = a - pad;
        hi[k] = b + pad;
    }
    const VertexGrid::CellRange cells = grid.cellsAround(lo, hi);

    // Each run keeps what it accepts in a list of the index's; the marks are set afterwards on
    // one thread (runs would otherwise contend for the words neighbouring vertices share).
    const int nx = cells.hi[0] - cells.lo[0] + 1, ny = cells.hi[1] - cells.lo[1] + 1;
    const int nz = cells.hi[2] - cells.lo[2] + 1;
    const std::size_t rowCount = std::size_t(ny) * nz;
    const std::size_t overflowCount = grid.overflow().size();
    // The number of runs follows the number of cells, but the work is divided by whole rows.
    const std::size_t rowRuns = parallel_ ? SculptArena::runs(rowCount * nx, kParallelCells) : 1;
    const std::size_t overflowRuns = parallel_ ? SculptArena::runs(overflowCount, kParallelEntries) : 1;
    auto& lists = index.searchLists();
    lists.resize(std::max(lists.size(), rowRuns + overflowRuns));
    SculptArena::forRuns(rowCount, rowRuns, [&](std::size_t run, std::size_t begin, std::size_t end) {
        std::vector<std::uint32_t>& mine = lists[run].items;
        mine.clear();
        for (std::size_t r = begin; r < end; ++r) {
            // Rows are numbered y fastest: with ny = 3, row 7 is y offset 1 and z offset 2.
            const int y = cells.lo[1] + int(r % std::size_t(ny)), z = cells.lo[2] + int(r / std::size_t(ny));
            for (std::uint32_t v : grid.row(y, z, cells.lo[0], cells.hi[0]))
                if (v < limit && !grid.overflowed(v) && accepts(v, s, rr)) mine.push_back(v);
        }
    });
    SculptArena::forRuns(overflowCount, overflowRuns, [&](std::size_t run, std::size_t begin, std::size_t end) {
        // Overflow runs use the lists after those of the row runs, so no two runs share one.
        std::vector<std::uint32_t>& mine = lists[rowRuns + run].items;
        mine.clear();
        const auto entries = grid.overflow();
        for (std::size_t j = begin; j < end; ++j) {
            const VertexGrid::OverflowEntry& e = entries[j];
            bool inside = true;
            for (int k = 0; k < 3; ++k) inside = inside && e.cell[k] >= cells.lo[k] && e.cell[k] <= cells.hi[k];
            if (inside && e.vertex < limit && accepts(e.vertex, s, rr)) mine.push_back(e.vertex);
        }
    });

    VertexMarks& marks = index.marks();
    // If nothing is found, first stays above last; collect() then returns without calling back,
    // and out stays empty.
    Span found;
    for (std::size_t run = 0; run < rowRuns + overflowRuns; ++run) {
        for (std::uint32_t v : lists[run].items) {
            marks.set(v);
            found.add(v);
        }
    }
    // The resize comes before the first put, and each rank is written once, so entries can be
    // filled from several threads.
    marks.collect(found.first, found.last, [&](std::size_t count) { out.resize(count); },
                  [&](std::size_t rank, std::uint32_t v) { out[rank] = entry(v, s, rr); });
}

}  // namespace morvane
