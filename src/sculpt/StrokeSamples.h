#pragma once
// Where the stroke samples of one frame fall. The finger's path is recorded as points at least
// one step apart (step = 2 x radius x spacing); when a new point is recorded, k = floor(D / step)
// samples are laid from the previous recorded point toward it, D being their distance: sample i
// sits i steps from the previous point (i = 0 ... k - 1), so the first sample is on the previous
// point and the rest of the move is measured again from the new point in the next frame.
// With one sample per frame the only sample is the new point itself.

#include "platform/base/Vector3.h"

#include <vector>

namespace morvane {

/// The step between samples: 2 x radius x spacing (spacing as a fraction of the diameter).
float sampleStep(float radius, float spacing);

/// The samples between the previous recorded point and the new one. `distance` is the distance
/// measured when the new point was recorded; `onePerFrame` gives the new point alone.
std::vector<Vector3> strokeSamples(Vector3 previous, Vector3 last, float step, float distance, bool onePerFrame);

/// The lazy-stroke point after the brush point moved to `hit`: it stays while it lies closer than
/// `rope` to the hit, else it moves by `follow` (0..1) of the way to the point one rope length
/// behind the hit.
Vector3 lazyStep(Vector3 lazy, Vector3 hit, float rope, float follow);

}  // namespace morvane
