/*
 * Drives a canvas group, found or added on first use, from a single enabled flag. Both start and
 * setState go through the one-time setup, so either may come first.
 */
#include "ui/Ue_state.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

namespace morvane {

void Ue_state::remapReferences(const CloneMap& map) { map.remap(canvasGroup); }

void Ue_state::start() { setUpOnce(); }

void Ue_state::setUpOnce() {
    if (setUp) return;
    setUp = true;
    CanvasGroup* group = node().getComponent<CanvasGroup>();
    if (!group) group = &node().addComponent<CanvasGroup>();
    canvasGroup = Handle<CanvasGroup>(group);
    apply();
}

void Ue_state::setState(bool state) {
    // Called before start, this creates the group early; start then finds setUp true and leaves
    // the state alone.
    setUpOnce();
    isEnabled = state;
    apply();
}

void Ue_state::apply() {
    if (CanvasGroup* group = canvasGroup.get()) {
        group->setInteractable(isEnabled);
        group->setAlpha(isEnabled ? 1.0f : 0.5f);
    }
}

}  // namespace morvane
