/*
 * Connects the alpha library and brush cursor classes to the names that panel descriptions use.
 * One function registers four component types and binds each field name to a member pointer; the
 * other registers the methods that panels can call. The methods hold no object of their own: they
 * go through the static instance of the class at the moment of the call.
 */
#include "sculpt/AlphaComponents.h"

#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiImage.h"
#include "platform/gfx/Camera.h"
#include "sculpt/BrushTracks.h"
#include "sculpt/StrokePreview.h"
#include "sculpt/brushSelection.h"
#include "sculpt/brushtrack_world.h"
#include "ui/KitFields.h"
#include "ui/Shape.h"
#include "ui/Ue_bezier_preview_texture.h"
#include "ui/Ue_button_group.h"
#include "ui/myToggle.h"

namespace morvane {

// A string given here has to stay equal to the one in the panel descriptions, whatever the member
// is called; ref binds references to nodes or components, and value binds plain data such as
// numbers, flags and colours.
void registerAlphaComponents(ComponentRegistry& registry) {
    KitFields<brushSelection>(registry.add<brushSelection>("brushSelection"))
        .ref("BrushDisplay", &brushSelection::BrushDisplay)
        .ref("container_main", &brushSelection::container_main)
        .ref("container_more", &brushSelection::container_more)
        .ref("container_custom", &brushSelection::container_custom)
        .ref("button", &brushSelection::button)
        .ref("alphaMenu", &brushSelection::alphaMenu)
        .ref("button_import", &brushSelection::button_import);
    KitFields<BrushTracks>(registry.add<BrushTracks>("BrushTracks"))
        .ref("camera", &BrushTracks::camera)
        .ref("canvas", &BrushTracks::canvas)
        .ref("brushtrack_main", &BrushTracks::brushtrack_main)
        .ref("dot", &BrushTracks::dot)
        .ref("world_brushtrack", &BrushTracks::world_brushtrack)
        .ref("world_brushtrack_rect", &BrushTracks::world_brushtrack_rect)
        .ref("world_brushtrack_dot", &BrushTracks::world_brushtrack_dot)
        .ref("world_brushtrack_alpha", &BrushTracks::world_brushtrack_alpha)
        .ref("toggle_visible", &BrushTracks::toggle_visible)
        .ref("button_Group_brushsize", &BrushTracks::button_Group_brushsize)
        .value("brush_color", &BrushTracks::brush_color);
    KitFields<brushtrack_world>(registry.add<brushtrack_world>("brushtrack_world"))
        .ref("cam", &brushtrack_world::cam)
        .ref("shape", &brushtrack_world::shape)
        .ref("shape_dot", &brushtrack_world::shape_dot)
        .ref("strength", &brushtrack_world::strength)
        .value("thickness", &brushtrack_world::thickness)
        .value("dot_size", &brushtrack_world::dot_size);
    KitFields<StrokePreview>(registry.add<StrokePreview>("StrokePreview"))
        .value("active", &StrokePreview::active)
        .ref("container", &StrokePreview::container)
        .ref("texture_container", &StrokePreview::texture_container)
        .ref("alpha_template", &StrokePreview::alpha_template)
        .ref("Ue_bezier_preview_texture", &StrokePreview::Ue_bezier_preview_texture)
        .value("spacing", &StrokePreview::spacing)
        .value("size", &StrokePreview::size)
        .value("offset_sides", &StrokePreview::offset_sides);
}

// Needs no component to exist yet: each lambda looks up instance when it runs and does nothing
// while that pointer is null, so a panel may trigger a method before the component is there.
void registerAlphaMethods(MethodRegistry& methods) {
    methods.add("brushSelection.import_alpha", [] {
        if (brushSelection* library = brushSelection::instance) library->import_alpha();
    });
    // The int from the panel is passed on with a fixed true as second argument, so panels cannot
    // choose that flag.
    methods.add<int>("brushSelection.clickedBrush", [](int index) {
        if (brushSelection* library = brushSelection::instance) library->clickedBrush(index, true);
    });
    methods.add("BrushTracks.end_world_brush_change", [] {
        if (BrushTracks* tracks = BrushTracks::instance) tracks->end_world_brush_change();
    });
    methods.add<bool>("StrokePreview.set_enabled", [](bool on) {
        if (StrokePreview* preview = StrokePreview::instance) preview->set_enabled(on);
    });
}

}  // namespace morvane
