/*
 * Scales the strength of a stroke sample; one sample per frame overrides the spacing adjustment,
 * which at spacing 50 changes nothing.
 */
#include "sculpt/StrokeStrength.h"

namespace morvane {

float passStrength(bool adjusted, bool onePerFrame, float spacingPercent, float strength) {
    if (!adjusted || onePerFrame) return (onePerFrame ? 0.3f : 1.0f) * strength * 1.5f;
    return spacingPercent / 100.0f * strength * 2.0f * 1.5f;
}

}  // namespace morvane
