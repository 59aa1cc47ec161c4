/*
 * Fills the brush engine's working arrays in stages that are kept apart by snapshot_. The first
 * ThreadFunction run only sizes the arrays, copySome then copies the mesh in byte-limited pieces,
 * and a run after the last piece builds the index and checks the normals. copied_ is the position
 * in the whole copy and carries over from call to call.
 */
#include "sculpt/BrushArraysJob.h"

#include "platform/gfx/AreaWeightedNormals.h"
#include "platform/gfx/Mesh.h"
#include "sculpt/SculptArena.h"
#include "sculpt/SculptIndex.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace morvane {

namespace {

// Copies elements [begin, end) of `from` (or `fill` where `from` has none) into `to`, in
// parallel pieces.
template <class T>
void copyRange(std::span<const T> from, T fill, std::vector<T>& to, std::size_t begin, std::size_t end) {
    constexpr std::size_t kPiece = std::size_t(1) << 16;
    tbb::parallel_for(tbb::blocked_range<std::size_t>(begin, end, kPiece), [&](const auto& r) {
        // A source of another length counts as missing as a whole, so the piece gets the fill
        // value instead.
        if (from.size() == to.size())
            std::copy(from.begin() + r.begin(), from.begin() + r.end(), to.begin() + r.begin());
        else
            std::fill(to.begin() + r.begin(), to.begin() + r.end(), fill);
    });
}

}  // namespace

BrushArraysJob::BrushArraysJob(const Mesh& mesh)
    : vertexCount_(mesh.vertexCount()), triangleCount_(mesh.indices().size() / 3) {}

BrushArraysJob::~BrushArraysJob() = default;

bool BrushArraysJob::copySome(const Mesh& mesh, std::size_t bytes) {
    const std::size_t n = mesh.vertexCount(), indices = mesh.indices().size();
    // Sizes that already fit, as after the first run, keep copied_, so the copy goes on where it
    // stopped.
    if (arrays.vertices.size() != n || arrays.triangles.size() != indices) {
        arrays.vertices.resize(n);
        arrays.normals.resize(n);
        arrays.colors.resize(n);
        arrays.triangles.resize(indices);
        copied_ = 0;
    }
    vertexCount_ = n;
    triangleCount_ = indices / 3;
    // The four arrays one after the other, as one run of bytes.
    std::size_t budget = std::max<std::size_t>(1, bytes), start = 0;
    // Handles the array that spans start to end in the run and skips it when copied_ lies
    // elsewhere. With 10 elements of 12 bytes and a budget of 100, the first call copies 8 and
    // sets copied_ to 96; the next begins at element 8.
    auto part = [&](auto from, auto fill, auto& to) {
        using T = typename std::decay_t<decltype(to)>::value_type;
        const std::size_t end = start + to.size() * sizeof(T);
        if (copied_ >= start && copied_ < end && budget > 0) {
            const std::size_t first = (copied_ - start) / sizeof(T);
            const std::size_t last = std::min(to.size(), first + std::max<std::size_t>(1, budget / sizeof(T)));
            copyRange<T>(from, fill, to, first, last);
            budget -= std::min(budget, (last - first) * sizeof(T));
            copied_ = last == to.size() ? end : start + last * sizeof(T);
        }
        start = end;
    };
    SculptArena::get().execute([&] {
        part(mesh.vertices(), Vector3::zero, arrays.vertices);
        part(mesh.indices(), std::uint32_t(0), arrays.triangles);
        part(mesh.normals(), Vector3::zero, arrays.normals);
        part(mesh.colors(), Color::white, arrays.colors);
    });
    // start has now passed all four arrays and equals the total size.
    snapshot_ = copied_ == start;
    return snapshot_;
}

void BrushArraysJob::ThreadFunction(std::stop_token stop) {
    if (!snapshot_) {
        arrays.vertices.resize(vertexCount_);
        arrays.normals.resize(vertexCount_);
        arrays.colors.resize(vertexCount_);
        arrays.triangles.resize(3 * triangleCount_);
        return;
    }
    index = SculptIndex::build(arrays.vertices, arrays.triangles, &refusal);
    // Without an index, normalsFresh is left as it was and the extra arrays are not filled.
    if (!index || stop.stop_requested()) return;
    // Normally the stored normals are the area-weighted ones already; then no pass needs to
    // recalculate them all.
    std::vector<Vector3> fresh(vertexCount_), faces;
    computeAreaWeightedNormals(arrays.vertices, arrays.triangles, index->adjacency(), faces, fresh);
    // Compares bits, not values: a single -0 against 0 already counts as not fresh.
    normalsFresh = std::memcmp(fresh.data(), arrays.normals.data(), fresh.size() * sizeof(Vector3)) == 0;
    arrays.colorsCopy = arrays.colors;
    arrays.zeroes.assign(vertexCount_, Vector3::zero);
    arrays.marks.assign(vertexCount_, 0);
}

}  // namespace morvane
