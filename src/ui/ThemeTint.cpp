/*
 * Resolves a colour name against the current theme table and puts the result on the node's
 * graphic. start subscribes first and then applies once; each later theme change runs apply again,
 * which looks the name up afresh.
 */
#include "ui/ThemeTint.h"

#include "platform/base/Log.h"
#include "platform/canvas/Graphic.h"
#include "platform/scene/Node.h"
#include "ui/GlobalColors.h"

namespace morvane {

// The match is exact and case-sensitive. A colour added to ThemeColors needs a row here too, or
// its name comes back as nothing.
std::optional<Color> ThemeTint::lookup(const ThemeColors& t, std::string_view name) {
    const std::pair<std::string_view, const Color*> table[] = {
        {"Primary", &t.Primary},
        {"Primary_light", &t.Primary_light},
        {"Primary_dark", &t.Primary_dark},
        {"Background", &t.Background},
        {"Background_secondary", &t.Background_secondary},
        {"Primary_darker", &t.Primary_darker},
        {"Secondary", &t.Secondary},
        {"Secondary_light", &t.Secondary_light},
        {"Secondary_light_bright", &t.Secondary_light_bright},
        {"Secondary_dark", &t.Secondary_dark},
        {"PrimaryTextColor", &t.PrimaryTextColor},
        {"SecondaryTextColor", &t.SecondaryTextColor},
        {"color_menu_primary", &t.color_menu_primary},
        {"color_menu_secondary", &t.color_menu_secondary},
        {"color_menu_secondary_light", &t.color_menu_secondary_light},
    };
    for (const auto& [key, color] : table)
        if (key == name) return *color;
    return std::nullopt;
}

void ThemeTint::start() {
    theme_ = GlobalColors::subscribeTheme([this] { apply(); });
    apply();
}

void ThemeTint::apply() {
    auto* graphic = node().getComponent<Graphic>();
    // A node without a graphic is skipped silently; an unknown name is logged and leaves the
    // graphic's colour as it was.
    if (!graphic) return;
    const std::optional<Color> color = lookup(GlobalColors::current(), colorName);
    if (!color) {
        Log::warning("unknown theme colour '" + colorName + "' on " + node().name());
        return;
    }
    // The table's own alpha is kept as a factor: a menu colour at 0.8 with alpha 0.5 draws at 0.4.
    graphic->setColor({color->r, color->g, color->b, color->a * alpha});
}

}  // namespace morvane
