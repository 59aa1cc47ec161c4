#pragma once
// Where the stroke preview puts its stamps: along a strip of width W with margins of
// offset_sides / 2, one stamp every spacing / 100 * size units, the row centred in the strip;
// each stamp's height follows the sample stroke's profile and it turns once over the strip.

#include "platform/base/Vector2.h"

#include <functional>
#include <vector>

namespace morvane {

struct PreviewStamp {
    /// Anchored position in the strip.
    Vector2 position;
    /// Rotation about the view axis, degrees.
    float angle = 0.0f;
};

/// The stamps for a strip of `width`; `profile` maps t in 0..1 to the stroke's height in 0..1.
/// None when the strip is not wider than its margins or the step is not positive.
std::vector<PreviewStamp> strokePreviewStamps(float width, float spacing, float size, float offset_sides,
                                              const std::function<float(float)>& profile);

}  // namespace morvane
