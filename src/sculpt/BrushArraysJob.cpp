#include "sculpt/BrushArraysJob.h"

#include "platform/gfx/AreaWeightedNormals.h"
#include "platform/gfx/Mesh.h"
#include "sculpt/SculptArena.h"
#include "sculpt/SculptIndex.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cstring>

namespace morvane {

namespace {

// `to` becomes a copy of `from`, in parallel pieces when it already has the size.
template <class T>
void copyInto(std::span<const T> from, std::vector<T>& to) {
    if (to.size() != from.size()) {
        to.assign(from.begin(), from.end());
        return;
    }
    constexpr std::size_t kPiece = std::size_t(1) << 18;
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, from.size(), kPiece), [&](const auto& r) {
        std::copy(from.begin() + r.begin(), from.begin() + r.end(), to.begin() + r.begin());
    });
}

// `to` holds `from`, or `fill` for every vertex when `from` is not one per vertex.
template <class T>
void copyOrFill(std::span<const T> from, std::size_t vertexCount, T fill, std::vector<T>& to) {
    if (from.size() == vertexCount) {
        copyInto(from, to);
    } else {
        to.resize(vertexCount);
        std::fill(to.begin(), to.end(), fill);
    }
}

}  // namespace

BrushArraysJob::BrushArraysJob(const Mesh& mesh)
    : vertexCount_(mesh.vertexCount()), triangleCount_(mesh.indices().size() / 3) {}

BrushArraysJob::~BrushArraysJob() = default;

void BrushArraysJob::takeSnapshot(const Mesh& mesh) {
    const std::size_t n = mesh.vertexCount();
    SculptArena::get().execute([&] {
        copyInto(mesh.vertices(), arrays.vertices);
        copyInto(mesh.indices(), arrays.triangles);
        copyOrFill(mesh.normals(), n, Vector3::zero, arrays.normals);
        copyOrFill(mesh.colors(), n, Color::white, arrays.colors);
    });
    vertexCount_ = n;
    triangleCount_ = arrays.triangles.size() / 3;
    snapshot_ = true;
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
    if (!index || stop.stop_requested()) return;
    // Normally the stored normals are the area-weighted ones already; then no pass needs to
    // recalculate them all.
    std::vector<Vector3> fresh(vertexCount_), faces;
    computeAreaWeightedNormals(arrays.vertices, arrays.triangles, index->adjacency(), faces, fresh);
    normalsFresh = std::memcmp(fresh.data(), arrays.normals.data(), fresh.size() * sizeof(Vector3)) == 0;
    arrays.colorsCopy = arrays.colors;
    arrays.zeroes.assign(vertexCount_, Vector3::zero);
    arrays.marks.assign(vertexCount_, 0);
}

}  // namespace morvane
