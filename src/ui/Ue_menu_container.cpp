/*
 * The menu node's active state is changed before the layout refresh, so the refresh works on the
 * new state.
 */
#include "ui/Ue_menu_container.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/Ue_components.h"

namespace morvane {

void Ue_menu_container::remapReferences(const CloneMap& map) { map.remap(menu); }

void Ue_menu_container::start() {
    if (Node* m = menu.get()) m->setActive(start_visible);
    update_ui();
}

void Ue_menu_container::show_hide() {
    // A menu under an inactive ancestor counts as hidden here.
    if (Node* m = menu.get()) m->setActive(!m->activeInHierarchy());
    update_ui();
}

void Ue_menu_container::update_ui() { Ue_components::refrech_content(&node(), true); }

}  // namespace morvane
