#pragma once
// Colours the graphic on its node from DefaultThemeColors by role when it wakes, so the panel
// descriptions of the toast, the dialog and the waiting screen name roles, not colours.

#include "platform/base/Color.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

class DefaultThemeColor final : public Cloneable<DefaultThemeColor> {
public:
    enum class Role {
        Primary,
        Primary_light,
        Primary_dark,
        Secondary_light,
        PrimaryTextColor,
        SecondaryTextColor,
        Scrim,
        Info,
        Success,
        Confirm,
        Warning,
        Error,
    };

    Role role() const { return role_; }
    void setRole(Role role) { role_ = role; }
    static Color colorOf(Role role);

protected:
    void awake() override;

private:
    Role role_ = Role::Primary;
};

}  // namespace morvane
