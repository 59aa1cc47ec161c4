#pragma once
// Runs fn(i) for every i below n, in parallel over TBB for large n. Only for loops in which each
// index writes only its own entries.

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <cstddef>

namespace morvane {

inline constexpr std::size_t kParallelVertexGrain = 16384;

template <class Fn>
void parallelVertices(std::size_t n, const Fn& fn) {
    if (n < kParallelVertexGrain) {
        for (std::size_t i = 0; i < n; ++i) fn(i);
        return;
    }
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, n, kParallelVertexGrain),
                      [&](const tbb::blocked_range<std::size_t>& r) {
                          for (std::size_t i = r.begin(); i < r.end(); ++i) fn(i);
                      });
}

}  // namespace morvane
