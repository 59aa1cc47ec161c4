#pragma once
// Base of the layout groups: the padding, the alignment of the children as a block, the list of
// children that take part (active, with a rectangle, not ignoring layout) and the sizes the
// group reports to its own parent.

#include "platform/base/Vector2.h"
#include "platform/canvas/ILayoutController.h"
#include "platform/canvas/ILayoutElement.h"
#include "platform/canvas/RectOffset.h"
#include "platform/canvas/TextAnchor.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace morvane {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& padding() const { return padding_; }
    void setPadding(const RectOffset& padding);
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor alignment);

    /// Collects the children that take part; subclasses then compute their sizes.
    void calculateLayoutInputHorizontal() override;

    float minWidth() const override { return totalMin_.x; }
    float preferredWidth() const override { return totalPreferred_.x; }
    float flexibleWidth() const override { return totalFlexible_.x; }
    float minHeight() const override { return totalMin_.y; }
    float preferredHeight() const override { return totalPreferred_.y; }
    float flexibleHeight() const override { return totalFlexible_.y; }

    /// Children taking part, as collected by the last pass (every pass collects them afresh).
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    RectTransform& rectTransform() const;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other);

    void collectChildren();
    void setLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float totalMinSize(int axis) const { return totalMin_[axis]; }
    float totalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float totalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    /// Where the block of children starts along `axis` (from the left or the top), given the
    /// space it needs without the padding.
    float startOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// Anchors the child at the top-left and places it at `pos` from the left (axis 0) or the
    /// top (axis 1); with a size, also sizes it along that axis.
    static void setChildAlongAxis(RectTransform& child, int axis, float pos, std::optional<float> size = std::nullopt);
    /// Marks this group's layout for rebuilding.
    void setDirty();

    void onEnable() override { setDirty(); }
    void onDisable() override { setDirty(); }

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    Vector2 totalMin_;
    Vector2 totalPreferred_;
    Vector2 totalFlexible_;
    std::vector<RectTransform*> rectChildren_;
};

}  // namespace morvane
