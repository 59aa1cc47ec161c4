#pragma once
// On the root of a menu: at most one menu with a header is open at a time. Every enabling of a
// controller after its first one hides the other header menus; controllers without a header
// are never closed by this rule, but opening one still closes the header menus.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace morvane {

class Ue_menu_controller final : public Cloneable<Ue_menu_controller> {
public:
    /// Every controller that reached its first frame, in that order; destroyed ones read empty.
    static inline std::vector<Handle<Ue_menu_controller>> menus;

    bool has_header = false;
    /// Active exactly when has_header.
    NodeHandle header;
    /// Set by the first enabling.
    bool first = false;

    /// Hides every other registered menu that has a header.
    void hide_all_else();

    void remapReferences(const CloneMap& map) override;

protected:
    void onEnable() override;
    void start() override;
};

}  // namespace morvane
