#pragma once
// One vertex of a UI mesh: position in the graphic's local space, 8-bit colour, texture
// coordinate.

#include "platform/base/Color32.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

namespace morvane {

struct UiVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv;
};

}  // namespace morvane
