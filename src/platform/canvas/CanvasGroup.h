#pragma once
// Alpha and pointer behaviour for a node and everything below it. Groups combine down the tree
// (alphas multiply; any group that is not interactable or does not block rays switches that off
// for the subtree) up to a group with ignoreParentGroups, which stops the walk upwards.

#include "platform/scene/Cloneable.h"

namespace morvane {

class CanvasGroup final : public Cloneable<CanvasGroup> {
public:
    float alpha() const { return alpha_; }
    /// Clamped to [0, 1].
    void setAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    /// False when an enabled group on or above `node` is not interactable. (Alpha and ray
    /// blocking are combined by the canvas's drawing walk, collectCanvasGraphics.)
    static bool allowsInteraction(const Node& node);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace morvane
