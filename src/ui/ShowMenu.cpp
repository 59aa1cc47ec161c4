/*
 * Binds clicks from a Button and from a Ue_button, where present, to the same show(), which
 * decides from the menu's visibility and its tab component whether to open or close it. The
 * subscriptions are members, so the listeners go when this object does.
 */
#include "ui/ShowMenu.h"

#include "platform/canvas/Button.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/UiListen.h"
#include "ui/Ue_button.h"
#include "ui/Ue_components.h"
#include "ui/Ue_menu_tabs.h"

namespace morvane {

void ShowMenu::remapReferences(const CloneMap& map) {
    map.remap(toShow);
    map.remap(btn);
}

void ShowMenu::start() {
    if (!btn) btn = Handle<Button>(node().getComponent<Button>());
    if (Button* b = btn.get()) click_ = listen(*b, b->onClick(), [this] { show(); });
    if (auto* kit = node().getComponent<Ue_button>()) kitClick_ = listen(*kit, kit->onClick, [this] { show(); });
}

void ShowMenu::show() {
    Node* menu = toShow.get();
    if (!menu) return;
    const bool visible = menu->activeInHierarchy();
    Ue_menu_tabs* tabs = menu->getComponent<Ue_menu_tabs>();
    if (visible && !tabs)
        menu->setActive(false);
    else
        menu->setActive(true);
    // This also runs when a tabbed menu was already visible, so a click on another opener switches
    // the tab instead of closing the menu.
    if (tabs && tabIndex >= 0) tabs->setTab(tabIndex);
    Ue_components::refrech_content(menu, false);
}

void ShowMenu::show(Node* node) {
    if (!node) return;
    node->setActive(!node->activeInHierarchy());
    Ue_components::refrech_content(node, false);
}

}  // namespace morvane
