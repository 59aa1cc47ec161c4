#pragma once
// A two-sided fill for a plain slider whose range spans zero: each frame the fill runs from the
// zero point to the value, rightwards for positive values and turned half round for negative
// ones.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class RectTransform;
class Slider;

class SliderSwitcher final : public Cloneable<SliderSwitcher> {
public:
    Handle<morvane::Slider> slider;
    /// The fill rectangle (its parent marks the zero point).
    Handle<RectTransform> fill;
    /// Width of one unit of the range; 0 until first computed.
    float unitWidth = 0.0f;

    void remapReferences(const CloneMap& map) override;

protected:
    void update() override;
};

}  // namespace morvane
