/*
 * Raycasts again at the pointer's position to find the first hit outside its own subtree and
 * replays the event there. Press and release each search afresh and store what they find in
 * newTarget. The three drag handlers do no search and send to the stored node, so a drag relies on
 * the press before it.
 */
#include "ui/PassOnPointerEvent.h"

#include "platform/canvas/EventData.h"
#include "platform/canvas/ExecuteEvents.h"
#include "platform/canvas/UiRaycaster.h"

namespace morvane {

Node* PassOnPointerEvent::elementBeneath(const PointerEventData& data) const {
    for (const RaycastResult& hit : UiRaycaster::raycastAll(data.position)) {
        Node* n = hit.node.get();
        // Without the isChildOf test, a hit on this element's own children would get the event
        // instead of what lies beneath.
        if (n && !n->isChildOf(node())) return n;
    }
    return nullptr;
}

void PassOnPointerEvent::onPointerDown(PointerEventData& data) {
    Node* beneath = elementBeneath(data);
    // With no element beneath, newTarget is left as it was.
    if (!beneath) return;
    newTarget = NodeHandle(beneath);
    ExecuteEvents::executeHierarchy<IPointerDownHandler>(beneath, [&](IPointerDownHandler& h) { h.onPointerDown(data); });
}

void PassOnPointerEvent::onPointerUp(PointerEventData& data) {
    Node* beneath = elementBeneath(data);
    if (!beneath) return;
    newTarget = NodeHandle(beneath);
    ExecuteEvents::executeHierarchy<IPointerUpHandler>(beneath, [&](IPointerUpHandler& h) { h.onPointerUp(data); });
}

void PassOnPointerEvent::onBeginDrag(PointerEventData& data) {
    ExecuteEvents::executeHierarchy<IBeginDragHandler>(newTarget.get(), [&](IBeginDragHandler& h) { h.onBeginDrag(data); });
}

void PassOnPointerEvent::onDrag(PointerEventData& data) {
    ExecuteEvents::executeHierarchy<IDragHandler>(newTarget.get(), [&](IDragHandler& h) { h.onDrag(data); });
}

void PassOnPointerEvent::onEndDrag(PointerEventData& data) {
    ExecuteEvents::executeHierarchy<IEndDragHandler>(newTarget.get(), [&](IEndDragHandler& h) { h.onEndDrag(data); });
}

}  // namespace morvane
