#pragma once
// The gallery of the canvas layer: every element and control on one scrollable panel
// (assets/panels/gallery.json), for looking at and for the screenshot test. Its buttons, slider,
// list and fields report back through the "Gallery.*" methods, which opening registers.

#include "platform/canvas/PanelLoader.h"

#include <filesystem>

namespace morvane {

class ComponentRegistry;
class MethodRegistry;
class Node;

class GalleryPanel {
public:
    /// Builds the gallery from "<panelsFolder>/gallery.json" under `parent`, a node of a canvas;
    /// with no parent it gets an overlay canvas of its own (sorting order 100, 720 x 1280
    /// reference, matching height). Registers "Gallery.close", "Gallery.buttonPressed",
    /// "Gallery.sliderChanged", "Gallery.rowPressed" and "Gallery.textEdited" in `methods`
    /// first. Pointer input needs an EventSystem in the scene. The result's root is the
    /// gallery's top node (its own canvas when it made one).
    static PanelLoadResult open(const std::filesystem::path& panelsFolder, const ComponentRegistry& components,
                                MethodRegistry& methods, Node* parent = nullptr);
};

}  // namespace morvane
