/*
 * Fixes the direction for the shared row and column code: isVertical is false throughout, so axis
 * 0 runs along the row and axis 1 across it.
 */
#pragma once
// Lays the children out in a row, left to right (see HorizontalOrVerticalLayoutGroup).

#include "platform/canvas/HorizontalOrVerticalLayoutGroup.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

class HorizontalLayoutGroup final : public Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    void calculateLayoutInputHorizontal() override {
        HorizontalOrVerticalLayoutGroup::calculateLayoutInputHorizontal();
        calcAlongAxis(0, false);
    }
    void calculateLayoutInputVertical() override {
        // calcAlongAxis() reads the collected list, so that is refreshed first.
        collectChildren();
        calcAlongAxis(1, false);
    }
    void setLayoutHorizontal() override { setChildrenAlongAxis(0, false); }
    void setLayoutVertical() override { setChildrenAlongAxis(1, false); }
};

}  // namespace morvane
