/*
 * Turns presses on a button into ripple circles and tells them when to fade. A press instantiates
 * the template under this node and tracks the new circle by handle; pointer up or click releases
 * the newest one. Once the input is no longer held, the late pass releases whatever is still
 * tracked and empties the list, so a circle that got no pointer event also fades.
 */
#include "ui/Ue_ripple.h"

#include "core/Inputs.h"
#include "platform/canvas/EventData.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/RectTransformUtility.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/Ue_ripple_circle.h"

namespace morvane {

void Ue_ripple::remapReferences(const CloneMap& map) {
    map.remap(ripple);
    // A clone starts with no circles, so it cannot release those its source is tracking.
    ripples.clear();
    currentRipple.reset();
}

void Ue_ripple::showRipple(Vector2 screenPosition) {
    down = inside = true;
    Node* circleTemplate = ripple.get();
    auto* button = node().getComponent<RectTransform>();
    if (!circleTemplate || !button) return;
    Node& circle = Node::instantiate(*circleTemplate, &node());
    circle.setActive(true);
    circle.transform().setLocalScale({1, 1, 1});
    if (auto* rect = circle.getComponent<RectTransform>()) {
        rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // The press point relative to the button's origin, in the button's units.
        const Vector2 pivotOffset = button->rect().center();
        // With the button's centre at x = 100, a press at x = 150 places the circle at 50 from the
        // middle anchor. A failed conversion yields the centre itself, so the offset becomes 0.
        const Vector2 local = RectTransformUtility::screenPointToLocalPointInRectangle(*button, screenPosition)
                                  .value_or(pivotOffset);
        rect->setAnchoredPosition(local - pivotOffset);
    }
    auto* component = circle.getComponent<Ue_ripple_circle>();
    if (!component) return;
    component->parent = Handle<RectTransform>(button);
    currentRipple = Handle<Ue_ripple_circle>(component);
    ripples.push_back(currentRipple);
}

void Ue_ripple::releaseCurrent() {
    if (Ue_ripple_circle* circle = currentRipple.get()) circle->release();
}

void Ue_ripple::onPointerDown(PointerEventData& data) { showRipple(data.position); }
void Ue_ripple::onPointerUp(PointerEventData&) { releaseCurrent(); }
void Ue_ripple::onPointerClick(PointerEventData&) { releaseCurrent(); }
void Ue_ripple::onPointerEnter(PointerEventData&) { inside = true; }
void Ue_ripple::onPointerExit(PointerEventData&) { inside = false; }

void Ue_ripple::lateUpdate() {
    if (Inputs::hold) return;
    releaseCurrent();
    for (const Handle<Ue_ripple_circle>& circle : ripples)
        if (Ue_ripple_circle* c = circle.get()) c->release();
    ripples.clear();
    down = false;
}

}  // namespace morvane
