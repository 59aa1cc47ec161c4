/*
 * Hands axis 0 to the shared base for the horizontal passes and axis 1 for the vertical ones, with
 * true in each call.
 */
#pragma once
// Lays the children out in a column, top to bottom (see HorizontalOrVerticalLayoutGroup).

#include "platform/canvas/HorizontalOrVerticalLayoutGroup.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

class VerticalLayoutGroup final : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    void calculateLayoutInputHorizontal() override {
        HorizontalOrVerticalLayoutGroup::calculateLayoutInputHorizontal();
        calcAlongAxis(0, true);
    }
    void calculateLayoutInputVertical() override {
        // Comes before the calculation so that it works on children collected in this pass, not an
        // earlier one.
        collectChildren();
        calcAlongAxis(1, true);
    }
    void setLayoutHorizontal() override { setChildrenAlongAxis(0, true); }
    void setLayoutVertical() override { setChildrenAlongAxis(1, true); }
};

}  // namespace morvane
