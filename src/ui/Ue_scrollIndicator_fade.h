#pragma once
// Shadows at the top and bottom edge of a scroll view, shown while content lies beyond that
// edge: each edge's alpha grows by `devider` per unit of hidden content (fully shown from 200
// units with the default).

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class Graphic;
class RectTransform;
class ScrollRect;

class Ue_scrollIndicator_fade final : public Cloneable<Ue_scrollIndicator_fade> {
public:
    /// The parent scroll view, its rectangle and its content (found from the parent when unset).
    Handle<ScrollRect> scrollRect;
    Handle<RectTransform> scrollRect_rect;
    Handle<RectTransform> content;
    Handle<Graphic> fade_top;
    Handle<Graphic> fade_bottom;
    float devider = 0.005f;

    void updateUI();

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;
    void lateUpdate() override { updateUI(); }
};

}  // namespace morvane
