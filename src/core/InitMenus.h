#pragma once
// Wakes every menu of the main screen once, when it wakes itself, so that each menu's own
// set-up runs (each then decides whether to hide itself again); tabbed menus also wake every
// page of their page container ("Scroll View/Viewport/Container") first.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace morvane {

class InitMenus final : public Cloneable<InitMenus> {
public:
    static constexpr const char* kPagesPath = "Scroll View/Viewport/Container";

    std::vector<NodeHandle> menus;
    std::vector<NodeHandle> tabbed_menus_tab;
    bool inited = false;

    void remapReferences(const CloneMap& map) override;

protected:
    void awake() override;
};

}  // namespace morvane
