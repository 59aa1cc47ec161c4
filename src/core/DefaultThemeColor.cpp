/*
 * Maps a role to its theme colour and applies it to the node's Graphic once, in awake(). A role
 * set after that is only stored and does not recolour the graphic.
 */
#include "core/DefaultThemeColor.h"

#include "core/DefaultThemeColors.h"
#include "platform/canvas/Graphic.h"
#include "platform/scene/Node.h"

namespace morvane {

Color DefaultThemeColor::colorOf(Role role) {
    using C = DefaultThemeColors;
    switch (role) {
        case Role::Primary: return C::Primary;
        case Role::Primary_light: return C::Primary_light;
        case Role::Primary_dark: return C::Primary_dark;
        case Role::Secondary_light: return C::Secondary_light;
        case Role::PrimaryTextColor: return C::PrimaryTextColor;
        case Role::SecondaryTextColor: return C::SecondaryTextColor;
        case Role::Scrim: return C::Scrim;
        case Role::Info: return C::Info;
        case Role::Success: return C::Success;
        case Role::Confirm: return C::Confirm;
        case Role::Warning: return C::Warning;
        case Role::Error: return C::Error;
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler can warn
    // about a new role missing above.
    return C::Primary;
}

void DefaultThemeColor::awake() {
    if (auto* graphic = node().getComponent<Graphic>()) graphic->setColor(colorOf(role_));
}

}  // namespace morvane
