/*
 * Finds the first key at or after the time and interpolates from the one before: with keys (0, 1)
 * and (2, 3), time 1 gives 2.
 */
#include "ui/SpeedCurve.h"

namespace morvane {

float SpeedCurve::Evaluate(float time) const {
    if (keys.empty()) return 1.0f;
    if (time <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Vector2 a = keys[i - 1], b = keys[i];
        if (time <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (time - a.x) / (b.x - a.x) : b.y;
    }
    return keys.back().y;
}

}  // namespace morvane
