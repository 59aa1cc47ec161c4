#pragma once
// The alpha library's and the brush cursor's components as panel descriptions name them
// (assets/panels/brush_alphas.json and brush_cursor.json), with their fields:
//   brushSelection     "BrushDisplay" (RawImage), "container_main", "container_more",
//                      "container_custom",
//                      "button" (template: first child a RawImage), "alphaMenu",
//                      "button_import": node paths
//   BrushTracks        "camera" (Camera), "canvas", "dot" (template), "world_brushtrack",
//                      "brushtrack_main" (Shape), "world_brushtrack_rect" (RectTransform),
//                      "world_brushtrack_dot" (Shape), "world_brushtrack_alpha" (Image),
//                      "toggle_visible" (myToggle), "button_Group_brushsize"
//                      (Ue_button_group): node paths; "brush_color": colour
//   brushtrack_world   "cam" (Camera), "shape", "shape_dot" (Shape), "strength" (Image):
//                      node paths;
//                      "thickness", "dot_size": numbers
//   StrokePreview      "container", "texture_container" (RectTransform), "alpha_template"
//                      (RawImage), "Ue_bezier_preview_texture": node paths; "active": bool;
//                      "spacing", "size", "offset_sides": numbers
// and the methods they offer panels: "brushSelection.import_alpha",
// "brushSelection.clickedBrush" (int: select that alpha for the current tool),
// "BrushTracks.end_world_brush_change", "StrokePreview.set_enabled" (bool).

namespace morvane {

class ComponentRegistry;
class MethodRegistry;

void registerAlphaComponents(ComponentRegistry& registry);
void registerAlphaMethods(MethodRegistry& methods);

}  // namespace morvane
