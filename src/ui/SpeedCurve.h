#pragma once
// A curve of one value over time through key points, linear between them and flat beyond the
// first and last; with no keys it is 1 everywhere. The ripple's growth speed uses it.

#include "platform/base/Vector2.h"

#include <vector>

namespace morvane {

struct SpeedCurve {
    /// (time, value) keys by ascending time.
    std::vector<Vector2> keys;

    float Evaluate(float time) const;
};

}  // namespace morvane
