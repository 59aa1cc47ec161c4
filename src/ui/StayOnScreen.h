#pragma once
// Keeps a popup whole on the screen while it is shown: placed for a wider or taller window than
// the one it opens in, it moves back inside, a margin from the edges, and when it is larger than
// the screen it is cut to it so that its scroll view scrolls (ScreenFit). Put it on the popup's
// root; it runs each frame in the late pass.

#include "platform/scene/Cloneable.h"

namespace morvane {

class StayOnScreen final : public Cloneable<StayOnScreen> {
public:
    /// Layout units kept free at the screen's edges.
    float margin = 16.0f;

protected:
    void lateUpdate() override;
};

}  // namespace morvane
