#pragma once
// The widget kit's components as panel descriptions name them (their class names), with their
// fields under the widgets' own field names.

namespace morvane {

class ComponentRegistry;

/// Adds the kit's components to `registry` (which should hold the canvas layer's already).
void registerKitComponents(ComponentRegistry& registry);

}  // namespace morvane
