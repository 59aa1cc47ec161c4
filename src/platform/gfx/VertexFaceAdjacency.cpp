/*
 * Builds a vertex-to-triangle table as a parallel counting sort: count the corners at each vertex,
 * turn the counts into start offsets, scatter triangle numbers into the slots, then sort each row.
 * After a build, the row of vertex v spans offsets_[v] up to offsets_[v + 1] in faces_.
 */
#include "platform/gfx/VertexFaceAdjacency.h"

#include "platform/base/BackgroundRelease.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <atomic>

namespace morvane {

void VertexFaceAdjacency::build(std::size_t vertexCount, std::span<const std::uint32_t> triangles) {
    const std::size_t triangleCount = triangles.size() / 3;
    // The extra element lets this array take a full copy of offsets_ below.
    std::vector<std::uint32_t> counts(vertexCount + 1, 0);
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, triangleCount * 3), [&](const auto& range) {
        for (std::size_t i = range.begin(); i != range.end(); ++i)
            std::atomic_ref(counts[triangles[i]]).fetch_add(1, std::memory_order_relaxed);
    });

    offsets_.resize(vertexCount + 1);
    std::uint32_t running = 0;
    // Triangles (0,1,2) and (0,2,3) over four vertices give counts 2,1,2,1 and offsets 0,2,3,5,6.
    for (std::size_t v = 0; v < vertexCount; ++v) {
        offsets_[v] = running;
        running += counts[v];
    }
    offsets_[vertexCount] = running;

    // counts becomes each vertex's fill cursor.
    std::copy(offsets_.begin(), offsets_.end(), counts.begin());
    faces_.resize(running);
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, triangleCount), [&](const auto& range) {
        for (std::size_t f = range.begin(); f != range.end(); ++f)
            for (int corner = 0; corner < 3; ++corner) {
                // The atomic increment hands each corner a slot of its own, so the plain write to
                // faces_ cannot collide.
                const std::uint32_t slot =
                    std::atomic_ref(counts[triangles[f * 3 + corner]]).fetch_add(1, std::memory_order_relaxed);
                faces_[slot] = std::uint32_t(f);
            }
    });
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, vertexCount), [&](const auto& range) {
        for (std::size_t v = range.begin(); v != range.end(); ++v)
            std::sort(faces_.begin() + offsets_[v], faces_.begin() + offsets_[v + 1]);
    });
}

void VertexFaceAdjacency::release() {
    BackgroundRelease::take(offsets_);
    BackgroundRelease::take(faces_);
}

void VertexFaceAdjacency::clear() {
    offsets_.clear();
    faces_.clear();
}

}  // namespace morvane
