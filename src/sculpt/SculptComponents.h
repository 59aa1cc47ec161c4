#pragma once
// The brush engine's and the tool palette's components as panel descriptions name them
// (assets/panels/sculpt_tools.json), with their fields:
//   Sculpter              every settings widget (sliders, switches, button groups, value fields,
//                         check boxes, the falloff curve), the read-outs and quick buttons
//                         ("previewBrushTrack", "text_invert", "smoothingBtn", "maskingBtn",
//                         "paintBtn", "maskOpsPanel", "quickToolDisplay", "lazy_line", "lazy_touch_line", "axis",
//                         "menu_vdm"): node paths; "strength", "brushRadius", "fullSliders": values
//   sculptToolsSelection  "sculptToolsListobj", "container", "container_always",
//                         "sculptToolDisplay", "text_brush_name", "useSizeStrength", "useAlpha",
//                         "extra_settings_menu", "modes_panels", "extra_settings_panels",
//                         "side_panel_tools", "maskTools", "paintTools", "vdmTools": node paths; "mat_active", "mat_unactive": theme colour names
//   SculptToolMode        marker of a tool's mode button
//   Falloffs              "texSize", "offset", "thikness", "points": numbers
// and the methods they offer panels, each acting on the single instance when there is one:
//   "Sculpter.setRadius", "Sculpter.setStrength", "Sculpter.showSize", "Sculpter.showStrength",
//   "Sculpter.PreviewBrushTrack", "Sculpter.endInput", "Sculpter.QuickInvert",
//   "Sculpter.smoothingClick", "Sculpter.maskingClick", "Sculpter.paintingClick",
//   "Sculpter.showMaskOps", "Sculpter.Subdevide", "Sculpter.repeatLastStroke",
//   "Sculpter.initialize_arrays", "Sculpter.toggled_radial" (bool), "Sculpter.setLazyTouch" (bool);
//   "sculptToolsSelection.showHide", "sculptToolsSelection.selectTool" (int),
//   "sculptToolsSelection.activateSmoothBrush", ".activateMaskBrush", ".activatePaintBrush";
//   "Falloffs.select" (int).

namespace morvane {

class ComponentRegistry;
class MethodRegistry;

void registerSculptComponents(ComponentRegistry& registry);
void registerSculptMethods(MethodRegistry& methods);

}  // namespace morvane
