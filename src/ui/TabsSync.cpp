/*
 * Mirrors this node's enable and disable callbacks onto the active state of TabFill, doing nothing
 * when that handle is empty.
 */
#include "ui/TabsSync.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

namespace morvane {

void TabsSync::remapReferences(const CloneMap& map) { map.remap(TabFill); }

void TabsSync::onEnable() {
    if (Node* fill = TabFill.get()) fill->setActive(true);
}

void TabsSync::onDisable() {
    if (Node* fill = TabFill.get()) fill->setActive(false);
}

}  // namespace morvane
