#pragma once
// Clips drawing and pointer rays of everything below it to its rectangle. Nested masks clip to
// the intersection. The clip is axis-aligned in canvas space (a rotated mask clips to its
// bounding box).

#include "platform/base/Rect.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

class Canvas;

class RectMask2D final : public Cloneable<RectMask2D> {
public:
    /// The mask's rectangle in the space of `canvas`'s node.
    Rect canvasRect(const Canvas& canvas) const;
};

}  // namespace morvane
