#pragma once
// A collapsible container of a menu: its `menu` node starts shown or hidden and show_hide
// toggles it, refreshing the container's layout at once.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class Ue_menu_container final : public Cloneable<Ue_menu_container> {
public:
    bool start_visible = true;
    NodeHandle menu;

    void show_hide();
    /// Instant layout refresh of the container's node.
    void update_ui();

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;
};

}  // namespace morvane
