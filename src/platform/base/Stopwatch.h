#pragma once

#include <chrono>

namespace morvane {

/// Wall-clock stopwatch for timing logs; independent of the frame clock.
class Stopwatch {
public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    void restart() { start_ = std::chrono::steady_clock::now(); }
    double elapsedSeconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
    double elapsedMilliseconds() const { return elapsedSeconds() * 1000.0; }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace morvane
