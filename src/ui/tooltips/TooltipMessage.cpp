/*
 * Runs the one shared panel through the statics instance and visible. show() fills, places and
 * lays out the box, then marks it visible; hide() reverses that. From awake to onDestroy a popup
 * guard reports visible.
 */
#include "ui/tooltips/TooltipMessage.h"

#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"
#include "ui/PopupGuards.h"
#include "ui/Ue_components.h"
#include "ui/uiCanvas.h"

namespace morvane {

TooltipMessage::TooltipMessage() { instance = this; }

TooltipMessage::~TooltipMessage() {
    // A newer panel may already be registered; destroying an older one must not clear its pointer.
    if (instance == this) instance = nullptr;
}

void TooltipMessage::remapReferences(const CloneMap& map) { map.remap(tooltipPanel); }

void TooltipMessage::awake() {
    instance = this;
    // The guard reads only the static flag, so it holds no pointer to this object.
    guard_ = PopupGuards::addModal([] { return visible; });
}

void TooltipMessage::onDestroy() {
    PopupGuards::remove(guard_);
    if (instance == this) {
        instance = nullptr;
        visible = false;
    }
}

void TooltipMessage::show(std::string_view message, const Node& caller) {
    TooltipMessage* self = instance;
    if (!self) return;
    Node* box = self->tooltipPanel.get();
    if (!box) return;
    self->node().setActive(true);
    box->setActive(true);
    if (box->childCount() > 0)
        if (UiText* text = box->child(0).getComponent<UiText>()) text->setText(std::string(message));
    if (auto* rect = box->getComponent<RectTransform>()) {
        // Divides pixels by the vertical scale on both axes: at scale 1.5, x 540 becomes 360.
        const Vector3 at = caller.transform().position();
        const float scale = uiCanvas::getScale().y;
        if (scale > 0.0f) rect->setAnchoredPosition(Vector2(at.x / scale, at.y / scale));
    }
    // Runs after the text is set, so the box is sized for the new message.
    refrech_size(*box);
    visible = true;
}

void TooltipMessage::hide() {
    if (Node* box = tooltipPanel.get()) box->setActive(false);
    node().setActive(false);
    visible = false;
}

void TooltipMessage::refrech_size(Node& root) { Ue_components::refrech(&root, true); }

}  // namespace morvane
