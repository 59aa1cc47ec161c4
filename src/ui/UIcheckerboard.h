#pragma once
// Sizes a checkerboard background's squares to the screen: each frame in the late pass the
// material gets cols = H x density / (sx x pixel_size) and rows = (W / H) x cols, W and H the
// screen size in pixels and sx the horizontal UI scale.

#include "platform/scene/Cloneable.h"

#include <memory>

namespace morvane {

class Material;

class UIcheckerboard final : public Cloneable<UIcheckerboard> {
public:
    std::shared_ptr<Material> checkMat;  // float properties "rows" and "cols"
    int density = 2;
    int pixel_size = 50;

protected:
    void lateUpdate() override;
};

}  // namespace morvane
