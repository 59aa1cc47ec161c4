/*
 * Sorts the keys once, then finds the two around a time by binary search and blends them.
 */
#include "core/AnimationCurve.h"

#include <algorithm>

namespace morvane {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys at the same time keep their given order.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two checks above leave a time strictly inside the curve, so `next` has a key before it
    // and is not the end.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Slopes are per second while s runs from 0 to 1, hence the factor span. At s = 0.5 each value
    // weighs 0.5 and the slopes span / 8 and -span / 8.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * b.inTangent;
}

}  // namespace morvane
