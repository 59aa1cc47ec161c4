#pragma once
// An element that lets presses through to what lies beneath it: the press and release go to the
// element under it, which then also receives the drag events.

#include "platform/canvas/EventInterfaces.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class PassOnPointerEvent final : public Cloneable<PassOnPointerEvent>,
                                 public IPointerDownHandler,
                                 public IPointerUpHandler,
                                 public IBeginDragHandler,
                                 public IDragHandler,
                                 public IEndDragHandler {
public:
    /// The element that receives the forwarded events.
    NodeHandle newTarget;

    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    void onBeginDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onEndDrag(PointerEventData& data) override;

private:
    /// The element under `data`'s position next below this one, or nullptr.
    Node* elementBeneath(const PointerEventData& data) const;
};

}  // namespace morvane
