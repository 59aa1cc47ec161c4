#pragma once
// The widget kit's gallery page: every widget of the kit in a few states on one scrollable page
// (assets/panels/gallery_kit.json, built from the templates of kit_widgets.json), for looking at
// and for the screenshot test. Its widgets report back through the "KitGallery.*" methods, which
// show the last event at the top of the page.

#include "platform/canvas/PanelLoader.h"

#include <filesystem>

namespace morvane {

class ComponentRegistry;
class MethodRegistry;
class Node;

class KitGallery {
public:
    /// Path of the last-event read-out under the page's root.
    static constexpr const char* lastEventPath = "Page/Scroll View/Viewport/Content/Last event";

    /// Registers "KitGallery.say" (string), "KitGallery.switchChanged" (bool),
    /// "KitGallery.sliderChanged" and "KitGallery.sliderReleased" (float),
    /// "KitGallery.choiceChanged" and "KitGallery.held" (int), "KitGallery.close" and
    /// "KitGallery.openKit2" (the second page, KitGallery2; `components` and `methods` must then
    /// outlive the page) in `methods`,
    /// adds the kit component and the theme table when the scene has none, and builds the page,
    /// with its own overlay canvas, under `parent` (null: a scene root). `components` must hold the
    /// canvas and kit components. Pointer input needs an EventSystem in the scene.
    static PanelLoadResult open(const std::filesystem::path& panelsFolder, const ComponentRegistry& components,
                                MethodRegistry& methods, Node* parent = nullptr);
};

}  // namespace morvane
