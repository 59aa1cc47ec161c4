/*
 * Controllers join a shared static list in start, and later enablings walk it to deactivate the
 * others that have a header.
 */
#include "ui/Ue_menu_controller.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

namespace morvane {

void Ue_menu_controller::remapReferences(const CloneMap& map) { map.remap(header); }

void Ue_menu_controller::start() {
    if (Node* h = header.get()) h->setActive(has_header);
    menus.push_back(Handle<Ue_menu_controller>(this));
}

void Ue_menu_controller::onEnable() {
    // The first enabling only sets the flag, so menus enabled together for the first time do not
    // close one another.
    if (!first) {
        first = true;
        return;
    }
    hide_all_else();
}

void Ue_menu_controller::hide_all_else() {
    const std::vector<Handle<Ue_menu_controller>> all = menus;  // hiding runs hooks that may register
    for (const Handle<Ue_menu_controller>& handle : all) {
        Ue_menu_controller* other = handle.get();
        if (other && other != this && other->has_header) other->node().setActive(false);
    }
}

}  // namespace morvane
