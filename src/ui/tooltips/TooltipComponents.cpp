/*
 * Registers the three tooltip components with their describable fields, and two methods under the
 * names that panels bind to. The strings are the lookup names, so renaming one breaks the
 * descriptions that use it.
 */
#include "ui/tooltips/TooltipComponents.h"

#include "core/InstanceMethods.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/ComponentRegistry.h"
#include "ui/KitFields.h"
#include "ui/Ue_components.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/tooltips/TooltipMessage.h"
#include "ui/tooltips/tooltip_btn.h"

namespace morvane {

void registerTooltipComponents(ComponentRegistry& registry) {
    // enabled_ is not a field here: onEnable sets it from the global switch, or it stays true for
    // a show_any_way button.
    KitFields<Tooltip>(registry.add<Tooltip>("Tooltip"))
        .value("text", &Tooltip::text)
        .ref("icon", &Tooltip::icon)
        .ref("button", &Tooltip::button)
        .value("show_any_way", &Tooltip::show_any_way);
    KitFields<tooltip_btn>(registry.add<tooltip_btn>("tooltip_btn")).value("text", &tooltip_btn::text);
    KitFields<TooltipMessage>(registry.add<TooltipMessage>("TooltipMessage")).ref("tooltipPanel", &TooltipMessage::tooltipPanel);
}

void registerTooltipMethods(MethodRegistry& methods) {
    addInstanceMethod(methods, "TooltipMessage.hide", TooltipMessage::instance, &TooltipMessage::hide);
    addInstanceMethod(methods, "Ue_components.turn_tool_tips_on", Ue_components::instance, &Ue_components::turn_tool_tips_on);
}

}  // namespace morvane
