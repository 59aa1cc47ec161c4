#pragma once
// The colours every widget reads at the moment it draws. The panel-description colours keep
// their design values; the theme colours are derived from the user's background and primary
// colour (derive), published into GlobalColors, and announced through its theme-change event.

#include "platform/base/Color.h"

namespace morvane {

struct ThemeColors {
    // Set by the panel description.
    /// Panel backgrounds.
    Color Primary{0.129f, 0.133f, 0.149f, 1.0f};
    /// Buttons on panels.
    Color Primary_light{0.227f, 0.235f, 0.263f, 1.0f};
    /// Sunken areas: tracks, fields, file rows.
    Color Primary_dark{0.086f, 0.090f, 0.102f, 1.0f};
    Color Background{0.129f, 0.133f, 0.149f, 1.0f};
    Color Background_secondary{0.179f, 0.183f, 0.199f, 1.0f};
    Color Primary_darker{0.060f, 0.062f, 0.070f, 1.0f};
    // Set by the theme; the defaults are derive(defaultBackground, defaultPrimary).
    Color Secondary{0.248f, 0.503f, 0.915f, 1.0f};
    /// The selected look of buttons, tabs, switches and mode buttons.
    Color Secondary_light{0.298f, 0.553f, 0.965f, 1.0f};
    Color Secondary_light_bright{0.348f, 0.603f, 1.0f, 1.0f};
    Color Secondary_dark{0.198f, 0.453f, 0.865f, 1.0f};
    /// The normal (unselected) look of the same widgets, and text.
    Color PrimaryTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color SecondaryTextColor{0.8f, 0.8f, 0.8f, 1.0f};
    /// Menu backgrounds; their alpha is the user's menu opacity.
    Color color_menu_primary{0.129f, 0.133f, 0.149f, 1.0f};
    Color color_menu_secondary{0.179f, 0.183f, 0.199f, 1.0f};
    Color color_menu_secondary_light{0.229f, 0.233f, 0.249f, 1.0f};

    static constexpr Color defaultBackground{0.129f, 0.133f, 0.149f, 1.0f};
    static constexpr Color defaultPrimary{0.248f, 0.503f, 0.915f, 1.0f};

    /// Writes the theme shades of `background` and `primary` into this table (the
    /// panel-description colours and the menu alphas stay): shades step towards contrast,
    /// lighter on a dark background and darker on a light one; text is white or black by the
    /// value of the lighter menu shade.
    void derive(const Color& background, const Color& primary);
};

}  // namespace morvane
