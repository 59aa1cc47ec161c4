#pragma once
// The second page of the widget kit's gallery (assets/panels/gallery_kit2.json, templates in
// kit2_widgets.json): value and dialog fields, swatches and sections, a tabbed menu, header menus,
// a popup and a floating panel, the curve editor with its saved curves, vector graphics, the
// highlight and the picked-object read-out. Its widgets report through the "KitGallery2.*"
// methods, shown at the top of the page. The kit gallery's "Kit II" button opens it.

#include "platform/canvas/PanelLoader.h"

#include <filesystem>

namespace morvane {

class ComponentRegistry;
class MethodRegistry;
class Node;

class KitGallery2 {
public:
    static constexpr const char* panelFile = "gallery_kit2.json";
    /// Paths under the page's root.
    static constexpr const char* contentPath = "Page/Scroll View/Viewport/Content";
    static constexpr const char* lastEventPath = "Page/Scroll View/Viewport/Content/Last event";

    /// Registers "KitGallery2.say", "KitGallery2.valueChanged" (string), "KitGallery2.numberChanged"
    /// (float) and "KitGallery2.close" in `methods`, adds the kit component and the theme table
    /// when the scene has none, and builds the page under `parent` (null: a scene root).
    static PanelLoadResult open(const std::filesystem::path& panelsFolder, const ComponentRegistry& components,
                                MethodRegistry& methods, Node* parent = nullptr);
};

}  // namespace morvane
