/*
 * Shows or hides a content node and reruns the layouts around it. Both toggle() and
 * set_collapsed() set the flag and let update_state() apply it, but only toggle() saves it.
 * start() loads the stored flag, applies it and only then listens for header clicks.
 */
#include "ui/Ue_container_collapsable.h"

#include "platform/canvas/LayoutGroup.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/ClickListen.h"
#include "ui/LanguageListener.h"
#include "ui/Ue_components.h"

namespace morvane {

Ue_container_collapsable::Ue_container_collapsable() {
    type = Type::ContainerCollapse;
    typeValue = TypeValue::_bool;
}

void Ue_container_collapsable::remapReferences(const CloneMap& map) {
    map.remap(text_title);
    map.remap(content);
    map.remap(image_icon);
    map.remap(button);
}

void Ue_container_collapsable::start() {
    defaultValue = start_collapsed;
    loadValue(0);
    start_collapsed = collapsed = asBool(currentValue);
    update_ui();
    update_state();
    language_ = onLanguageChange([this] { update_ui(); });
    if (Node* b = button.get()) click_ = listenClick(*b, [this] { toggle(); });
}

void Ue_container_collapsable::onEnable() { refreshAbove(); }

// The node to refresh is three levels up: the parent, which must have a layout group, then its
// parent, then that one's parent. With fewer levels nothing happens.
void Ue_container_collapsable::refreshAbove() {
    Node* parent = node().parent();
    if (!parent || !parent->getComponent<LayoutGroup>()) return;
    if (Node* up = parent->parent() ? parent->parent()->parent() : nullptr) Ue_components::refrech_content(up, false);
}

void Ue_container_collapsable::toggle() {
    collapsed = !collapsed;
    update_state();
    if (collapse_on_expand_neighbors) collapse_neighbors();
    currentValue = collapsed;
    saveValue();
}

void Ue_container_collapsable::set_collapsed(bool col) {
    collapsed = col;
    update_state();
}

void Ue_container_collapsable::collapse_neighbors() {
    Node* parent = node().parent();
    if (!parent) return;
    // Sections nested in this one's content are descendants of the parent too, so they are folded
    // as well.
    for (Ue_container_collapsable* other : parent->getComponentsInChildren<Ue_container_collapsable>(true))
        if (other != this && !other->collapsed) other->set_collapsed(true);
}

void Ue_container_collapsable::update_ui() {
    if (UiText* t = text_title.get()) t->setText(Translator::getValueIfRefrence(title));
}

void Ue_container_collapsable::update_state() {
    if (RectTransform* icon = image_icon.get()) icon->setRotation(collapsed ? -90.0f : 0.0f);
    if (Node* c = content.get()) c->setActive(!collapsed);
    // Comes after setActive, since the refresh leaves out inactive nodes. The levels further up
    // follow one frame later.
    Ue_components::refrech_content(node().parent(), true);
    refreshAbove();
}

}  // namespace morvane
