#pragma once
// Hands the drags that start on its node to code or panel bindings: beginDrag when a drag
// starts, drag every frame it moves, endDrag when it ends. While disabled the drags go to the
// next drag handler above (a scroll view).

#include "platform/canvas/EventInterfaces.h"
#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

class DragEventSource final : public Cloneable<DragEventSource>,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler {
public:
    UiEvent<> beginDrag;
    UiEvent<> drag;
    UiEvent<> endDrag;

    void onBeginDrag(PointerEventData&) override { beginDrag.invoke(); }
    void onDrag(PointerEventData&) override { drag.invoke(); }
    void onEndDrag(PointerEventData&) override { endDrag.invoke(); }
};

}  // namespace morvane
