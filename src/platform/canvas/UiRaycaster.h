#pragma once
// Casts a screen point against every UI element of the enabled canvases: the graphics that are
// ray targets, not under a canvas group that lets rays through, inside every rect mask above
// them and accepted by their own hit test (alpha threshold). Results are front first: higher
// canvas sorting order, then nearer (camera and world canvases), then later in drawing order.

#include "platform/base/Vector2.h"
#include "platform/canvas/RaycastResult.h"

#include <vector>

namespace morvane {

class UiRaycaster {
public:
    static std::vector<RaycastResult> raycastAll(Vector2 screenPosition);
};

}  // namespace morvane
