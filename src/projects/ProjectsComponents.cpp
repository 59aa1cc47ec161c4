#include "projects/ProjectsComponents.h"

#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/UiText.h"
#include "projects/ARlogs.h"
#include "projects/ARmanager.h"
#include "projects/Analytics.h"
#include "projects/InertHook.h"
#include "projects/LoadProject.h"
#include "projects/ProjectFormat.h"
#include "projects/SaveProject.h"
#include "projects/a_d.h"
#include "ui/KitFields.h"
#include "ui/Ue_button_group.h"
#include "ui/myToggle.h"

namespace morvane {

void registerProjectsComponents(ComponentRegistry& registry) {
    KitFields<SaveProject>(registry.add<SaveProject>("SaveProject"))
        .ref("menu", &SaveProject::menu)
        .ref("edittext_name", &SaveProject::edittext_name)
        .ref("text_saving_as_name", &SaveProject::text_saving_as_name)
        .ref("toggle_selected_only", &SaveProject::toggle_selected_only)
        .ref("row_selected_only", &SaveProject::row_selected_only)
        .ref("image_thumbnail_preview", &SaveProject::image_thumbnail_preview)
        .ref("toggle_compress_project", &SaveProject::toggle_compress_project)
        .ref("group_show_auto_save_indicator", &SaveProject::group_show_auto_save_indicator)
        .ref("panel_auto_saving_message", &SaveProject::panel_auto_saving_message)
        .ref("panel_auto_saving_message_noText", &SaveProject::panel_auto_saving_message_noText);
    KitFields<LoadProject>(registry.add<LoadProject>("LoadProject"))
        .value("load_last_project", &LoadProject::load_last_project)
        .ref("toggle_cemara_reset", &LoadProject::toggle_cemara_reset);
    registry.add<a_d>("a_d");
    registry.add<Analytics>("Analytics");
    registry.add<ARlogs>("ARlogs");
    registry.add<ARmanager>("ARmanager");
    for (const char* name : {"banner", "banner_show", "Reward_ed", "VersionCheck", "AppOpenAdInstance"})
        registry.add<InertHook>(name);
}

void registerProjectsMethods(MethodRegistry& methods) {
    const auto saver = [] { return SaveProject::instance; };
    methods.add<bool>("SaveProject.show_menu", [saver](bool saveAs) {
        if (SaveProject* s = saver()) s->show_menu(saveAs);
    });
    methods.add("SaveProject.save_click", [saver] {
        if (SaveProject* s = saver()) s->save_click();
    });
    methods.add("SaveProject.close_menu", [saver] {
        if (SaveProject* s = saver()) s->close_menu();
    });
    methods.add<std::string>("SaveProject.save_project", [saver](std::string name) {
        if (SaveProject* s = saver()) s->save_project(std::move(name), true);
    });
    const auto load = [](const std::string& path, bool import) {
        if (LoadProject* loader = LoadProject::instance)
            loader->load_project(path, path.ends_with(ProjectFormat::legacyExtension), import);
    };
    methods.add<std::string>("LoadProject.open", [load](std::string path) { load(path, false); });
    methods.add<std::string>("LoadProject.import", [load](std::string path) { load(path, true); });
}

}  // namespace morvane
