#pragma once
// The strength one stroke sample is applied with. With the strength adjusted to the spacing, a
// denser spacing gives proportionally weaker samples: spacing / 100 x strength x 2 x 1.5;
// otherwise strength x 1.5, and one sample per frame applies 0.3 of that.

namespace morvane {

/// `adjusted`: the adjust-to-spacing switch is on and the brush type and tool allow it;
/// `onePerFrame`: one sample per frame; `spacingPercent`: the spacing slider.
float passStrength(bool adjusted, bool onePerFrame, float spacingPercent, float strength);

}  // namespace morvane
