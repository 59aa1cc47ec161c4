#pragma once
// The one task arena that the sculpting engine's short parallel work runs on: ray casts, the
// brush's vertex search, kernels, normals and the refit of the acceleration structures. It is
// made once and reused, so no call creates threads of its own.

#include <tbb/task_arena.h>

namespace morvane {

class SculptArena {
public:
    /// The arena, made at the first call with concurrency() threads.
    static tbb::task_arena& get();
    /// Threads of the arena: the processor count unless pinned.
    static int concurrency();
    /// Pins the thread count (benchmarks, tests); a count below 1 goes back to the processor
    /// count. Main thread, never while work runs in the arena.
    static void setConcurrency(int threads);
};

}  // namespace morvane
