/*
 * Switches between normal and full-screen view: a tap flips `isFull`, and the button picture and
 * the listed nodes then follow the new state.
 */
#include "ui/HideUI.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/UiImage.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/UiListen.h"

namespace morvane {

void HideUI::remapReferences(const CloneMap& map) {
    map.remap(button);
    for (auto& n : objectsToHide) map.remap(n);
}

void HideUI::start() {
    if (Button* b = button.get()) click_ = listen(*b, b->onClick(), [this] { tap(); });
}

void HideUI::tap() {
    // Flipped first because everything below reads the new value: the first tap from false shows
    // `full_off` and hides the nodes.
    isFull = !isFull;
    if (Button* b = button.get())
        if (auto* image = b->node().getComponent<UiImage>()) image->setSprite(isFull ? full_off : full);
    for (const NodeHandle& handle : objectsToHide) {
        Node* n = handle.get();
        if (!n) continue;
        // Nodes already in the wanted state are left alone, so setActive runs only on a real
        // change.
        if (isFull && n->activeSelf()) n->setActive(false);
        if (!isFull && !n->activeSelf()) n->setActive(true);
    }
}

}  // namespace morvane
