/*
 * Hooks a click listener to each child button at start and shows the mark of the chosen one,
 * identifying buttons by their order among the buttons.
 */
#include "ui/ChoiceMark.h"

#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "ui/Ue_button.h"

namespace morvane {

void ChoiceMark::start() {
    int index = 0;
    for (std::size_t i = 0; i < node().childCount(); ++i) {
        Ue_button* button = node().child(i).getComponent<Ue_button>();
        if (!button) continue;
        const Handle<ChoiceMark> self(this);
        button->onClick.add([self, index] {
            if (ChoiceMark* mark = self.get()) mark->select(index);
        });
        // Counts buttons only, as `position` in select() does: a label followed by two buttons
        // gives them 0 and 1.
        ++index;
    }
    select(selected);
}

void ChoiceMark::select(int index) {
    selected = index;
    int position = 0;
    for (std::size_t i = 0; i < node().childCount(); ++i) {
        Node& child = node().child(i);
        if (!child.getComponent<Ue_button>()) continue;
        if (Node* mark = child.findChild(kMarkName)) mark->setActive(position == index);
        ++position;
    }
}

}  // namespace morvane
