#pragma once
// Small UI helpers.

namespace morvane {

class InputField;

struct uiMeth {
    /// Opens `field` for typing and makes it the event system's current selection.
    static void FocusOn(InputField& field);
};

}  // namespace morvane
