#pragma once
// Keeps its rectangle on the screen's safe area: the anchors follow the safe area as a share of
// the screen and the offsets are zero. Put it on a full-screen child of an overlay canvas.

#include "platform/base/Rect.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

class SafeArea final : public Cloneable<SafeArea> {
public:
    /// Fits the rectangle to UiScreen's safe area now (also done every frame).
    void apply();

protected:
    void update() override { apply(); }
};

}  // namespace morvane
