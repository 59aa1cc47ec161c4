#pragma once
// Keeps a marker readable on top of a colour: black on light colours (value, the largest
// channel, at least 0.5), white on dark ones; checked every frame.

#include "platform/base/Color.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class Graphic;

class Ue_center_dot final : public Cloneable<Ue_center_dot> {
public:
    /// The image whose colour is watched, and the marker (its own graphic when unset).
    Handle<Graphic> image_target;
    Handle<Graphic> image_this;

    /// The marker colour for a background colour.
    static Color markerFor(const Color& background);

    void remapReferences(const CloneMap& map) override;

protected:
    void lateUpdate() override;
};

}  // namespace morvane
