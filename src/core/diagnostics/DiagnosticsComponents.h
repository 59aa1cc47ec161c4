#pragma once
// Registers the developer diagnostics for panel descriptions: the debug overlay, the log
// capture, the error catcher, the tap rings, the message board and the memory read-out.

namespace morvane {

class ComponentRegistry;

void registerDiagnosticsComponents(ComponentRegistry& registry);

}  // namespace morvane
