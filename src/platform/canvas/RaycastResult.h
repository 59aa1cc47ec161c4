#pragma once
// One UI element under a screen point, as the canvases' ray cast reports it.

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Handle.h"

namespace morvane {

class Graphic;

struct RaycastResult {
    NodeHandle node;               // the node of the graphic hit
    Graphic* graphic = nullptr;    // valid for the frame of the cast
    int sortingOrder = 0;          // of the canvas that draws it
    int depth = 0;                 // drawing order inside that canvas
    Vector2 screenPosition;        // pixels from the bottom-left
    Vector3 worldPosition;

    bool valid() const { return static_cast<bool>(node); }
};

}  // namespace morvane
