#pragma once
// The widget kit's components as panel descriptions name them (their class names), with their
// fields under the widgets' own field names.

namespace morvane {

class ComponentRegistry;

/// Adds the kit's components to `registry` (which should hold the canvas layer's already).
void registerKitComponents(ComponentRegistry& registry);
/// The second part of the kit (value and dialog fields, swatches and sections, menus and tabs,
/// popups, floating panels, the curve editor, vector graphics); registerKitComponents adds it.
void registerKitIIComponents(ComponentRegistry& registry);

}  // namespace morvane
