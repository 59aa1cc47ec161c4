#pragma once
// The tooltip kit for panel descriptions: help buttons (Tooltip), hold-to-explain buttons
// (tooltip_btn) and the shared panel (TooltipMessage), with the panel's and the global switch's
// methods ("TooltipMessage.hide", "Ue_components.turn_tool_tips_on").

namespace morvane {

class ComponentRegistry;
class MethodRegistry;

void registerTooltipComponents(ComponentRegistry& registry);
void registerTooltipMethods(MethodRegistry& methods);

}  // namespace morvane
