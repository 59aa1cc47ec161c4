#pragma once
// The button that opens a menu: a visible menu without tabs closes again, otherwise the menu
// is shown (a visible tabbed menu stays open) and, for a tabbed menu, switches to tabIndex.
// The static show(node) toggles any panel.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

namespace morvane {

class Button;

class ShowMenu final : public Cloneable<ShowMenu> {
public:
    NodeHandle toShow;
    /// The tab to show in a tabbed menu; -1 keeps the tab it showed last.
    int tabIndex = -1;
    Handle<Button> btn;

    /// The opening rule; what a click on the button runs.
    void show();
    /// Toggles `node` (active in the hierarchy becomes inactive, and the reverse) and refreshes
    /// its layout one frame later.
    static void show(Node* node);

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    Subscription click_;
    Subscription kitClick_;
};

}  // namespace morvane
