#pragma once
// Shows which of a row of buttons was chosen: each child of the node that is a kit button may
// hold a node named "Mark" (a ring around it, say), shown on the child pressed last and hidden on
// the others. `selected` is the chosen child's index among the buttons, -1 for none yet.

#include "platform/scene/Cloneable.h"

namespace morvane {

class ChoiceMark final : public Cloneable<ChoiceMark> {
public:
    static constexpr const char* kMarkName = "Mark";

    int selected = -1;

    /// Marks button `index` (among the buttons; out of range: none).
    void select(int index);

protected:
    void start() override;
};

}  // namespace morvane
