/*
 * Implements stateless float helpers; the ping-pong and angle functions reduce their input through
 * Repeat, whose floor also brings negative values into range.
 */
#include "platform/base/Mathf.h"

#include <algorithm>

namespace morvane {

bool Mathf::Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // The clamp catches rounding that lands just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // With length 3, t = 4 stays 4 within the period of 6 and gives 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float a, float b) {
    float d = Repeat(b - a, 360.0f);
    // From 10 to 350 degrees the wrapped difference is 340, so the shorter way is -20.
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshoot and ends the approach on the exact value.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

int Mathf::RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));  // default rounding mode: halves to even
}

int Mathf::NextPowerOfTwo(int v) {
    // Zero and negative input give 1. The loop stops at 2^30 because one more doubling would
    // overflow int.
    if (v <= 1) return 1;
    int p = 1;
    while (p < v && p < (1 << 30)) p <<= 1;
    return p;
}

}  // namespace morvane
