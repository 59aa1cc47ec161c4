#pragma once
// What the global tooltip switch needs of a tooltip button: show it or hide it. Tooltip
// buttons read Ue_components::tooltip_visible when they are shown and follow it.

namespace morvane {

class ITooltipButton {
public:
    virtual ~ITooltipButton() = default;
    virtual void enableTooltip() = 0;
    virtual void disableTooltip() = 0;
};

}  // namespace morvane
