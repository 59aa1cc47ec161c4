#pragma once
// The one task arena that the sculpting engine's short parallel work runs on: ray casts, the
// brush's vertex search, kernels, normals and the refit of the acceleration structures. It is
// made once and reused, so no call creates threads of its own.

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <cstddef>

namespace morvane {

/// One run's scratch, on cache lines of its own, so that runs filling theirs side by side do not
/// contend for the lines holding the containers.
template <class T>
struct alignas(64) RunScratch {
    T items;
};

class SculptArena {
public:
    /// The arena, made at the first call with concurrency() threads.
    static tbb::task_arena& get();
    /// Threads of the arena: the processor count unless pinned.
    static int concurrency();
    /// Pins the thread count (benchmarks, tests); a count below 1 goes back to the processor
    /// count. Main thread, never while work runs in the arena.
    static void setConcurrency(int threads);

    /// How many contiguous runs work over `count` items is cut into: one below `parallelFrom`,
    /// otherwise four per thread (few enough to keep per-run scratch, enough to balance).
    static std::size_t runs(std::size_t count, std::size_t parallelFrom) {
        return count < parallelFrom ? 1 : std::size_t(concurrency()) * 4;
    }
    /// body(run, begin, end) for each of `runs` contiguous runs of [0, count): on the arena when
    /// there is more than one, otherwise on the calling thread.
    template <class Body>
    static void forRuns(std::size_t count, std::size_t runs, Body&& body) {
        if (runs <= 1) {
            body(std::size_t(0), std::size_t(0), count);
            return;
        }
        get().execute([&] {
            tbb::parallel_for(std::size_t(0), runs,
                              [&](std::size_t r) { body(r, count * r / runs, count * (r + 1) / runs); });
        });
    }
};

}  // namespace morvane
