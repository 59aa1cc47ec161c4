#pragma once
// Keeps a rectangle inside the screen with a margin, every frame. Its position is its top-left
// corner in pixels (the rectangle extends to the right of it and below it); when it does not
// fit, the left and the bottom edges win.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class RectTransform;

class KeepOnScreen final : public Cloneable<KeepOnScreen> {
public:
    /// Its own rectangle when unset.
    Handle<RectTransform> rect;
    /// The margin, in layout units.
    int padding_ = 50;
    float width = 0.0f;
    float height = 0.0f;
    float sizex = 0.0f;
    float sizey = 0.0f;

    void remapReferences(const CloneMap& map) override;

protected:
    void lateUpdate() override;
};

}  // namespace morvane
