#include "platform/canvas/CanvasGroup.h"

#include "platform/base/Mathf.h"
#include "platform/scene/Node.h"

namespace morvane {

namespace {

// Calls visit(group) for the enabled groups from `node` upwards until one ignores its parents
// or visit returns false.
template <class Visit>
void walkGroups(const Node& node, Visit visit) {
    for (const Node* n = &node; n; n = n->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : n->getComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            if (!visit(*group)) return;
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::setAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

float CanvasGroup::effectiveAlpha(const Node& node) {
    float alpha = 1.0f;
    walkGroups(node, [&](const CanvasGroup& g) {
        alpha *= g.alpha_;
        return true;
    });
    return alpha;
}

bool CanvasGroup::allowsInteraction(const Node& node) {
    bool allowed = true;
    walkGroups(node, [&](const CanvasGroup& g) {
        allowed = g.interactable_;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::allowsRaycasts(const Node& node) {
    bool allowed = true;
    walkGroups(node, [&](const CanvasGroup& g) {
        allowed = g.blocksRaycasts_;
        return allowed;
    });
    return allowed;
}

}  // namespace morvane
