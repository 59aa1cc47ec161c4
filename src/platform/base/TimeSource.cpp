/*
 * Supplies nanosecond readings from the steady clock, and moves the hand-driven clock forward.
 */
#include "platform/base/TimeSource.h"

#include <chrono>
#include <cmath>

namespace morvane {

std::int64_t SystemTimeSource::nowNanoseconds() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void FakeTimeSource::advance(double seconds) {
    // Rounding keeps floating-point error from losing a nanosecond; 0.016 adds 16,000,000.
    if (seconds > 0.0) now_ += std::llround(seconds * 1e9);
}

}  // namespace morvane
