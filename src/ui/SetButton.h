#pragma once
// Dims a push button to show whether it can act, as SetImage does for images: its normal and
// highlighted tints become white at alpha 1 (on), 0.4 (off) or 0.2 (off and fully disabled);
// the other tints, the multiplier and the fade time stay.

namespace morvane {

class Selectable;

struct SetButton {
    static void State(Selectable& button, bool on, bool totaly);
};

}  // namespace morvane
