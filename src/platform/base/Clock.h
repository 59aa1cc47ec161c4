#pragma once

#include "platform/base/TimeSource.h"

#include <cstdint>
#include <memory>

namespace morvane {

/// Frame timing: real time since start, per-frame deltas and scaled game time.
/// The frame loop calls beginFrame() once per frame; everything else only reads.
/// Times are kept in integer nanoseconds so waits end on exact frames under a fake source.
class Clock {
public:
    /// Reads the system steady clock.
    Clock();
    explicit Clock(std::shared_ptr<const TimeSource> source);

    /// The clock the frame loop advances (FrameLoop::reset replaces its source in tests).
    static Clock& main();

    /// Starts over from zero with a new source (nullptr: the system clock).
    void reset(std::shared_ptr<const TimeSource> source);
    /// Samples the source: updates deltas, game time and the frame count.
    void beginFrame();

    /// Seconds of real time since the clock started, read live from the source.
    double realtimeSinceStartup() const;
    std::int64_t realtimeNanoseconds() const;
    /// Game seconds elapsed between the previous frame and this one (scaled, capped).
    float deltaTime() const { return static_cast<float>(deltaNs_ * 1e-9); }
    /// Real seconds between the previous frame and this one (uncapped).
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaNs_ * 1e-9); }
    /// Game seconds since start at the beginning of this frame.
    double time() const { return gameNs_ * 1e-9; }
    std::int64_t timeNanoseconds() const { return gameNs_; }
    /// Real seconds since start at the beginning of this frame.
    double unscaledTime() const { return frameRealNs_ * 1e-9; }
    /// Frames begun since the start (0 before the first).
    std::int64_t frameCount() const { return frameCount_; }

    /// Game time speed; 0 pauses game time (deltaTime reads 0). Negative values read as 0.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }
    /// Longest real step one frame counts into game time (default 1/3 s), so a stall does not
    /// make game time jump.
    float maximumDeltaTime() const { return static_cast<float>(maxDeltaNs_ * 1e-9); }
    void setMaximumDeltaTime(float seconds);

private:
    std::shared_ptr<const TimeSource> source_;
    std::int64_t startNs_ = 0;
    std::int64_t frameRealNs_ = 0;
    std::int64_t unscaledDeltaNs_ = 0;
    std::int64_t deltaNs_ = 0;
    std::int64_t gameNs_ = 0;
    std::int64_t frameCount_ = 0;
    std::int64_t maxDeltaNs_ = 333'333'333;
    float timeScale_ = 1.0f;
    bool started_ = false;
};

}  // namespace morvane
