#pragma once
// A value over time through keyframes, each with its slopes on either side: cubic Hermite
// between neighbouring keys, and the first or last key's value outside them. No keys give 0.
// Used by the logo's fade.

#include <vector>

namespace morvane {

class AnimationCurve {
public:
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
        /// Slopes (value per second) arriving at and leaving the key.
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    /// Keys in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace morvane
