/*
 * Deactivates its menus on the first start and sets `ended`, so a repeated start changes nothing.
 * Handles that no longer resolve are skipped.
 */
#include "ui/EndMenus.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

namespace morvane {

void EndMenus::remapReferences(const CloneMap& map) {
    for (auto& m : menus) map.remap(m);
    for (auto& m : tabbed_menus_tab) map.remap(m);
}

void EndMenus::start() {
    if (ended) return;
    ended = true;
    for (const NodeHandle& m : menus)
        if (Node* n = m.get()) n->setActive(false);
    for (const NodeHandle& m : tabbed_menus_tab) {
        Node* menu = m.get();
        if (!menu) continue;
        // Counting starts at 1, so page 0 is left as it is: of three pages, 1 and 2 go inactive.
        if (Node* pages = menu->findChild(pagesPath))
            for (std::size_t i = 1; i < pages->childCount(); ++i) pages->child(i).setActive(false);
        menu->setActive(false);
    }
}

}  // namespace morvane
