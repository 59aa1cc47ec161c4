#pragma once
// What the sculpting benchmarks share: TBB held to 8 worker threads for the whole program (the
// targets are named for 8 cores), and a millisecond clock.

#include <tbb/global_control.h>

#include <chrono>

namespace morvane::bench {

inline constexpr int kThreads = 8;
inline const tbb::global_control kEightCores(tbb::global_control::max_allowed_parallelism, kThreads);

using Clock = std::chrono::steady_clock;
inline double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace morvane::bench
