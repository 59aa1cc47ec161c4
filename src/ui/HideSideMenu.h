#pragma once
// The side menu's close button: a click on the push button of its node hides the app shell's
// side menu, which the shell registers in sideMenu.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

namespace morvane {

class HideSideMenu final : public Cloneable<HideSideMenu> {
public:
    /// The shell's side menu; set by the shell.
    static inline NodeHandle sideMenu;

protected:
    void start() override;

private:
    Subscription click_;
};

}  // namespace morvane
