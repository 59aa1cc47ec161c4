#pragma once
// The colours the toast, the dialog and the waiting screen draw with, under the names of the
// theme colour table. They stand in for that table until it exists; the panels read them only
// through here, so switching to the table is a change of this one header.

#include "platform/base/Color.h"

namespace morvane {

struct DefaultThemeColors {
    /// Panel backgrounds.
    static constexpr Color Primary{0.129f, 0.133f, 0.149f, 0.97f};
    /// Buttons on panels.
    static constexpr Color Primary_light{0.227f, 0.235f, 0.263f, 1.0f};
    /// Sunken areas (the scrolling text).
    static constexpr Color Primary_dark{0.086f, 0.090f, 0.102f, 1.0f};
    /// The accent: the first button of a dialog.
    static constexpr Color Secondary_light{0.298f, 0.553f, 0.965f, 1.0f};
    static constexpr Color PrimaryTextColor{0.933f, 0.937f, 0.953f, 1.0f};
    static constexpr Color SecondaryTextColor{0.620f, 0.631f, 0.671f, 1.0f};

    /// The dim laid over the screen behind the dialog and the waiting screen.
    static constexpr Color Scrim{0.0f, 0.0f, 0.0f, 0.55f};
    /// Icon colours by meaning: toasts (normal, alert, error) and dialogs (success, confirm,
    /// warning, error).
    static constexpr Color Info{0.529f, 0.718f, 0.992f, 1.0f};
    static constexpr Color Success{0.388f, 0.820f, 0.494f, 1.0f};
    static constexpr Color Confirm{0.298f, 0.553f, 0.965f, 1.0f};
    static constexpr Color Warning{0.992f, 0.741f, 0.259f, 1.0f};
    static constexpr Color Error{0.957f, 0.388f, 0.380f, 1.0f};
};

}  // namespace morvane
