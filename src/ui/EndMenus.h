#pragma once
// Hides the menus once after start-up: they are active in the screen description so that their
// own set-up runs, and inside each tabbed menu only the first page stays active.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace morvane {

class EndMenus final : public Cloneable<EndMenus> {
public:
    /// The path from a tabbed menu to its pages.
    static constexpr const char* pagesPath = "Scroll View/Viewport/Container";

    std::vector<NodeHandle> menus;
    std::vector<NodeHandle> tabbed_menus_tab;
    bool ended = false;

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;
};

}  // namespace morvane
