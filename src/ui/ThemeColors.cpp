/*
 * Derives menu, text and accent colours from a background and a primary colour by adding equal
 * steps to red, green and blue, clamped to 0..1. The menu shades form a chain, and the brightness
 * of the last one chooses the text colours.
 */
#include "ui/ThemeColors.h"

#include <algorithm>

namespace morvane {

namespace {

Color capColor(const Color& c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}

Color shifted(const Color& c, float step) { return capColor({c.r + step, c.g + step, c.b + step, c.a}); }

Color withAlpha(Color c, float alpha) {
    c.a = alpha;
    return c;
}

}  // namespace

void ThemeColors::derive(const Color& background, const Color& primary) {
    // A background of value 0.3 gets lighter shades at 0.35 and 0.4; one of 0.9 gets darker ones
    // at 0.85 and 0.8.
    const float step = Color::RGBToHSV(background).v < 0.8f ? 0.05f : -0.05f;
    // The alpha already set on the menu colour is kept; only its RGB follows the background.
    color_menu_primary = withAlpha(background, color_menu_primary.a);
    const Color b1 = shifted(background, step);
    color_menu_secondary = withAlpha(b1, color_menu_secondary.a);
    const Color b2 = shifted(b1, step);
    color_menu_secondary_light = b2;
    const bool dark = Color::RGBToHSV(b2).v < 0.5f;
    PrimaryTextColor = dark ? Color::white : Color::black;
    SecondaryTextColor = dark ? Color{0.8f, 0.8f, 0.8f, 1.0f} : Color{0.2f, 0.2f, 0.2f, 1.0f};
    Secondary = primary;
    const Color p1 = shifted(primary, -0.05f);
    Secondary_dark = p1;
    // The step starts from the darkened shade, so a channel at 0.5 goes to 0.45, then 0.55, and
    // the bright variant reaches 0.6.
    const Color p2 = shifted(p1, 0.1f);
    Secondary_light = p2;
    Secondary_light_bright = shifted(p2, 0.05f);
}

}  // namespace morvane
