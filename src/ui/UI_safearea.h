#pragma once
// Keeps a full-screen panel clear of a notch at the top: at its first frame the rectangle's
// lower-left offset becomes (0, 0) and its upper-right offset (0, -(H - h) / getScaleBrush()),
// H being the screen height and h the safe area's height in pixels.

#include "platform/scene/Cloneable.h"

namespace morvane {

class UI_safearea final : public Cloneable<UI_safearea> {
public:
    /// Applies the rule now.
    void fit();

protected:
    void start() override { fit(); }
};

}  // namespace morvane
