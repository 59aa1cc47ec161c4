#include "sculpt/LocalNormals.h"

#include "platform/gfx/VertexFaceAdjacency.h"
#include "sculpt/SculptArena.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <atomic>
#include <cassert>
#include <cmath>

namespace morvane {

namespace {

constexpr std::size_t kParallel = 4096;  // moved vertices from which the work is split
constexpr std::uint8_t kMoved = 1, kRing = 2;

// The face normal of computeAreaWeightedNormals: (b - a) x (c - a).
Vector3 faceNormal(std::size_t f, std::span<const Vector3> positions, std::span<const std::uint32_t> triangles) {
    const Vector3 a = positions[triangles[f * 3]];
    const Vector3 b = positions[triangles[f * 3 + 1]];
    const Vector3 c = positions[triangles[f * 3 + 2]];
    return Vector3::Cross(b - a, c - a);
}

}  // namespace

void LocalNormals::build(std::span<const Vector3> positions, std::span<const std::uint32_t> triangles) {
    faceNormals_.resize(triangles.size() / 3);
    state_.assign(positions.size(), 0);
    SculptArena::get().execute([&] {
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, faceNormals_.size(), 1 << 14), [&](const auto& r) {
            for (std::size_t f = r.begin(); f != r.end(); ++f) faceNormals_[f] = faceNormal(f, positions, triangles);
        });
    });
}

std::span<const std::uint32_t> LocalNormals::update(std::span<const Vector3> positions,
                                                    std::span<const std::uint32_t> triangles,
                                                    const VertexFaceAdjacency& adjacency,
                                                    std::span<const std::uint32_t> moved, std::span<Vector3> normals) {
    const std::size_t n = adjacency.vertexCount();
    assert(positions.size() == n && normals.size() == n && state_.size() == n);
    assert(faceNormals_.size() == triangles.size() / 3);
    changed_.clear();
    const bool parallel = moved.size() >= kParallel;
    const std::size_t tasks = parallel ? std::size_t(SculptArena::concurrency()) * 4 : 1;
    rings_.resize(std::max(rings_.size(), tasks));
    auto each = [&](auto&& body) {
        if (!parallel) return body(std::size_t(0), std::size_t(0), moved.size());
        // Tasks take contiguous runs of the moved vertices, so they rarely meet on a ring vertex.
        SculptArena::get().execute([&] {
            tbb::parallel_for(std::size_t(0), tasks, [&](std::size_t t) {
                body(t, moved.size() * t / tasks, moved.size() * (t + 1) / tasks);
            });
        });
    };

    for (std::uint32_t v : moved)
        if (v < n) state_[v] = kMoved;
    // Each triangle touching a moved vertex is recomputed by its lowest moved corner; the ring
    // vertices around the moved ones are claimed once each (only those few are contended).
    each([&](std::size_t task, std::size_t begin, std::size_t end) {
        std::vector<std::uint32_t>& ring = rings_[task];
        ring.clear();
        for (std::size_t i = begin; i < end; ++i) {
            const std::uint32_t v = moved[i];
            if (v >= n) continue;
            for (std::uint32_t f : adjacency.faces(v)) {
                std::uint32_t owner = v;
                for (int k = 0; k < 3; ++k) {
                    const std::uint32_t w = triangles[3 * f + k];
                    std::atomic_ref<std::uint8_t> s(state_[w]);
                    const std::uint8_t state = s.load(std::memory_order_relaxed);
                    if (state == kMoved) {
                        owner = std::min(owner, w);
                    } else if (state == 0) {
                        std::uint8_t clear = 0;
                        if (s.compare_exchange_strong(clear, kRing, std::memory_order_relaxed)) ring.push_back(w);
                    }
                }
                if (owner == v) faceNormals_[f] = faceNormal(f, positions, triangles);
            }
        }
    });
    for (std::uint32_t v : moved)
        if (v < n) changed_.push_back(v);
    for (std::size_t t = 0; t < tasks; ++t) changed_.insert(changed_.end(), rings_[t].begin(), rings_[t].end());

    // The same sum and normalisation as computeAreaWeightedNormals.
    auto recompute = [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            const std::uint32_t v = changed_[i];
            Vector3 sum;
            for (std::uint32_t f : adjacency.faces(v)) sum += faceNormals_[f];
            const float length = std::sqrt(sum.sqrMagnitude());
            normals[v] = length > 0.0f ? sum / length : Vector3::zero;
            state_[v] = 0;
        }
    };
    if (parallel) {
        SculptArena::get().execute([&] {
            tbb::parallel_for(tbb::blocked_range<std::size_t>(0, changed_.size(), 1024),
                              [&](const auto& r) { recompute(r.begin(), r.end()); });
        });
    } else {
        recompute(0, changed_.size());
    }
    return changed_;
}

}  // namespace morvane
