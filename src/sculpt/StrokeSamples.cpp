/*
 * Spaces brush samples along a pointer move and lets a lazy point trail the pointer on a rope.
 */
#include "sculpt/StrokeSamples.h"

#include <cmath>

namespace morvane {

float sampleStep(float radius, float spacing) { return 2.0f * radius * spacing; }

std::vector<Vector3> strokeSamples(Vector3 previous, Vector3 last, float step, float distance, bool onePerFrame) {
    if (onePerFrame) return {last};
    const float ratio = step > 0.0f ? distance / step : 0.0f;
    // Distance 25 with step 10 gives 2 samples, at 0 and 10 from previous; `last` is not sampled.
    const int k = std::isfinite(ratio) && ratio > 0.0f ? int(std::floor(ratio)) : 0;
    const Vector3 dir = (last - previous).normalized();
    std::vector<Vector3> samples;
    samples.reserve(std::size_t(k));
    for (int i = 0; i < k; ++i) samples.push_back(previous + dir * (step * float(i)));
    return samples;
}

Vector3 lazyStep(Vector3 lazy, Vector3 hit, float rope, float follow) {
    if ((lazy - hit).magnitude() < rope) return lazy;
    // With distance 30, rope 10 and follow 0.5, the point moves 10 closer.
    const Vector3 target = hit + (lazy - hit).normalized() * rope;
    return lazy + (target - lazy) * follow;
}

}  // namespace morvane
