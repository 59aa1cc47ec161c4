#pragma once
// A knot handle of the curve editor: a press on it starts dragging its knot; drags that start on
// it stay with the editor instead of scrolling the panel.

#include "platform/canvas/EventInterfaces.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Ue_bezier_container.h"

#include <memory>

namespace morvane {

class Ue_bezier_point final : public Cloneable<Ue_bezier_point>,
                              public IPointerDownHandler,
                              public IBeginDragHandler,
                              public IDragHandler {
public:
    /// Its knot record (owned by the editor).
    std::weak_ptr<Ue_bezier_container::Point> point;
    Handle<Ue_bezier_container> ue_Bezier_Container;

    /// Starts dragging this handle's knot.
    void drag();

    void onPointerDown(PointerEventData&) override { drag(); }
    void onBeginDrag(PointerEventData&) override {}
    void onDrag(PointerEventData&) override {}

    void remapReferences(const CloneMap& map) override;
};

}  // namespace morvane
