#pragma once
// Lays the children out in one row or one column. Along the main axis each child gets its min
// size, grown towards its preferred size as space allows, then a share of the space left over
// in proportion to its flexible size; across it each child fills the inner height or width up
// to what it allows. With control of the child size off, children keep their own size and are
// only placed; force expand gives every child a flexible size of at least 1.

#include "platform/canvas/LayoutGroup.h"

namespace morvane {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float spacing);
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void setChildForceExpandWidth(bool on);
    void setChildForceExpandHeight(bool on);
    bool childControlWidth() const { return controlSize_[0]; }
    bool childControlHeight() const { return controlSize_[1]; }
    void setChildControlWidth(bool on);
    void setChildControlHeight(bool on);
    bool reverseArrangement() const { return reverse_; }
    void setReverseArrangement(bool on);

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    void calcAlongAxis(int axis, bool isVertical);
    void setChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes childSizes(const RectTransform& child, int axis) const;

    float spacing_ = 0.0f;
    bool forceExpand_[2] = {true, true};
    bool controlSize_[2] = {true, true};
    bool reverse_ = false;
};

}  // namespace morvane
