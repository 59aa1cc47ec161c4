#pragma once

#include <cstdint>

namespace morvane {

/// A monotonic time reading in nanoseconds. The clock reads it; tests inject FakeTimeSource.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual std::int64_t nowNanoseconds() const = 0;
};

/// std::chrono::steady_clock.
class SystemTimeSource final : public TimeSource {
public:
    std::int64_t nowNanoseconds() const override;
};

/// Time that moves only when told to, so frame-driven tests are exact.
class FakeTimeSource final : public TimeSource {
public:
    std::int64_t nowNanoseconds() const override { return now_; }
    /// Moves time forward by `seconds` (rounded to whole nanoseconds; negative values are ignored).
    void advance(double seconds);
    void advanceNanoseconds(std::int64_t ns) { if (ns > 0) now_ += ns; }

private:
    std::int64_t now_ = 0;
};

}  // namespace morvane
