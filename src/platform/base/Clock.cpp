/*
 * Turns readings of a time source into frame timing. reset() fixes the zero point, and
 * beginFrame() takes one reading and derives both deltas and game time from it, so they agree
 * within a frame.
 */
#include "platform/base/Clock.h"

#include <algorithm>
#include <cmath>

namespace morvane {

Clock::Clock() : Clock(nullptr) {}

Clock::Clock(std::shared_ptr<const TimeSource> source) { reset(std::move(source)); }

Clock& Clock::main() {
    static Clock clock;
    return clock;
}

void Clock::reset(std::shared_ptr<const TimeSource> source) {
    source_ = source ? std::move(source) : std::make_shared<SystemTimeSource>();
    startNs_ = source_->nowNanoseconds();
    // maxDeltaNs_ is left alone, so a maximum set earlier survives a reset.
    frameRealNs_ = unscaledDeltaNs_ = deltaNs_ = gameNs_ = frameCount_ = 0;
    timeScale_ = 1.0f;
    started_ = false;
}

void Clock::beginFrame() {
    const std::int64_t now = realtimeNanoseconds();
    // The first frame after a reset has no predecessor and gets 0, as does a source that steps
    // backwards.
    unscaledDeltaNs_ = started_ ? std::max<std::int64_t>(0, now - frameRealNs_) : 0;
    started_ = true;
    frameRealNs_ = now;
    // With the default cap and scale 1, a 2 s stall adds only 333333333 ns to game time.
    const std::int64_t capped = std::min(unscaledDeltaNs_, maxDeltaNs_);
    deltaNs_ = std::llround(static_cast<double>(capped) * timeScale_);
    gameNs_ += deltaNs_;
    ++frameCount_;
}

double Clock::realtimeSinceStartup() const { return realtimeNanoseconds() * 1e-9; }

std::int64_t Clock::realtimeNanoseconds() const { return source_->nowNanoseconds() - startNs_; }

void Clock::setMaximumDeltaTime(float seconds) {
    maxDeltaNs_ = std::max<std::int64_t>(1, std::llround(static_cast<double>(seconds) * 1e9));
}

}  // namespace morvane
