/*
 * Activates the listed menus and tabbed menus a single time per component, skipping handles whose
 * node is gone.
 */
#include "core/InitMenus.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

namespace morvane {

void InitMenus::awake() {
    if (inited) return;
    for (const NodeHandle& menu : menus)
        if (Node* node = menu.get()) node->setActive(true);
    for (const NodeHandle& tab : tabbed_menus_tab) {
        Node* node = tab.get();
        if (!node) continue;
        // A tab without the page container is still activated below; just its pages are skipped.
        if (Node* pages = node->findChild(kPagesPath))
            for (const auto& page : pages->children()) page->setActive(true);
        node->setActive(true);
    }
    inited = true;
}

void InitMenus::remapReferences(const CloneMap& map) {
    for (NodeHandle& menu : menus) map.remap(menu);
    for (NodeHandle& tab : tabbed_menus_tab) map.remap(tab);
}

}  // namespace morvane
