#pragma once
// A help button ("?") next to a control: a tap opens the shared tooltip panel with the
// control's explanation beside the button. The global tooltip switch shows or hides every help
// button unless it is one to show any way; help buttons work only while the app shell has
// enabled tooltips.

#include "platform/canvas/EventInterfaces.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/ITooltipButton.h"

#include <string>

namespace morvane {

class Button;

class Tooltip final : public Cloneable<Tooltip>, public ITooltipButton, public IPointerClickHandler {
public:
    /// The explanation: a text or an "@key".
    std::string text;
    /// The icon node; the first child when unset.
    NodeHandle icon;
    /// The help button; the one on this node when unset.
    Handle<Button> button;
    bool show_any_way = false;
    bool enabled_ = true;

    void enable();
    void disable();
    void enableTooltip() override { enable(); }
    void disableTooltip() override { disable(); }

    void onPointerClick(PointerEventData& data) override;
    void remapReferences(const CloneMap& map) override;

protected:
    void onEnable() override;

private:
    void setOn(bool on);
};

}  // namespace morvane
