/*
 * Hooks its own node's button at start and looks the side menu up at each click, so the menu may
 * be registered later.
 */
#include "ui/HideSideMenu.h"

#include "platform/canvas/Button.h"
#include "platform/scene/Node.h"
#include "ui/UiListen.h"

namespace morvane {

void HideSideMenu::start() {
    if (auto* b = node().getComponent<Button>())
        click_ = listen(*b, b->onClick(), [] {
            if (Node* menu = sideMenu.get()) menu->setActive(false);
        });
}

}  // namespace morvane
