#pragma once
// The selection widgets and the mask and trim listeners as panel descriptions name them:
//   LassoTool     "container_image", "lineRenderer_line", "text_title", "ui": node paths;
//                 "spacing", "smooth_drawing_value", "auto_close": values
//   Line_tool     "container_image", "edittext_angle", "text_title", "ui": node paths;
//                 "spacing", "smooth_drawing_value", "hide_on_end": values
//   RectTool      "container_image", "text_title", "ui": node paths; "spacing",
//                 "smooth_drawing_value", "hide_on_end": values
//   Masking_lasso, Masking_rect, Masking_line: no fields
//   Trim_line     "warning_text_ortho": node path
//   MaskSelector  "maskImage": node path (its keys are handed in by the app)
// Registering them also hands the widgets' busy flags to the services the brush engine, tap
// selection and camera navigation read.

namespace morvane {

class ComponentRegistry;

void registerSelectionComponents(ComponentRegistry& registry);
/// The busy flags alone (part of the above).
void registerSelectionServices();

}  // namespace morvane
