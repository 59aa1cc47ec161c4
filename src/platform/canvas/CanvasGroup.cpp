/*
 * Clamps alpha and answers, by walking up the parents, whether a node may be interacted with.
 */
#include "platform/canvas/CanvasGroup.h"

#include "platform/base/Mathf.h"
#include "platform/scene/Node.h"

namespace morvane {

void CanvasGroup::setAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

bool CanvasGroup::allowsInteraction(const Node& node) {
    // From `node` upwards, until a node whose groups ignore their parents.
    for (const Node* n = &node; n; n = n->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : n->getComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            if (!group->interactable_) return false;
            // The loop still finishes this node's groups, so another one here that is not
            // interactable returns false regardless of component order.
            stop = stop || group->ignoreParentGroups_;
        }
        if (stop) return true;
    }
    return true;
}

}  // namespace morvane
