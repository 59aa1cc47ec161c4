#pragma once
// The projects' components as panel descriptions name them, with their fields:
//   SaveProject   "menu", "edittext_name" (InputField), "text_saving_as_name" (Text),
//                 "toggle_selected_only", "toggle_compress_project" (myToggle), "row_selected_only",
//                 "image_thumbnail_preview" (RawImage), "group_show_auto_save_indicator"
//                 (Ue_button_group), "panel_auto_saving_message",
//                 "panel_auto_saving_message_noText": node paths
//   LoadProject   "load_last_project": bool; "toggle_cemara_reset" (myToggle): node path
//   Exporter      "menu", "ue_Edittext_name" (InputField), "text_saving_as_name", "ue_Textview_path"
//                 (Text), "toggle_selected_object_only", "toggle_ignore_hidden",
//                 "toggle_export_to_custom_path" (myToggle): node paths
//   Importer      "import_menu", "ue_Edittext_scale", "ue_Edittext_rotation_x", "ue_Edittext_rotation_y",
//                 "ue_Edittext_rotation_z" (InputField): node paths
// and the methods they offer panels: "SaveProject.show_menu" (bool: Save As),
// "SaveProject.save_click", "SaveProject.close_menu", "SaveProject.save_project" (string:
// autosave under that name), "LoadProject.open" and "LoadProject.import" (string: a path),
// "Exporter.show_menu", "Exporter.close_menu", "Exporter.Export", "Exporter.format_changed" (int:
// 0 OBJ, 1 STL, 2 GLB), "Importer.show_menu", "Importer.close_menu" and "Importer.import_now".

namespace morvane {

class ComponentRegistry;
class MethodRegistry;

void registerProjectsComponents(ComponentRegistry& registry);
void registerProjectsMethods(MethodRegistry& methods);

}  // namespace morvane
