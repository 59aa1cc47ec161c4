/*
 * Makes the project panels reachable by name: one function registers the component types with
 * their named fields, the other registers the panel methods under "Type.method" strings. The
 * methods look up the component's instance when they are called, not when they are registered.
 * They can therefore be registered before any panel exists, and a call made while there is no
 * instance does nothing.
 */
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
#include "projects/exchange/Exporter.h"
#include "projects/exchange/Importer.h"
#include "ui/KitFields.h"
#include "ui/Ue_button_group.h"
#include "ui/myToggle.h"

namespace morvane {
namespace {

// A panel method that acts on the component's single instance, while there is one.
template <class T, class Action>
auto onInstance(Action action) {
    // The returned callable keeps its own copy of the action and reads T::instance on each call; a
    // pointer captured at registration would stay fixed to whatever existed then.
    return [action] {
        if (T* component = T::instance) action(*component);
    };
}

}  // namespace

// Each key string is spelled exactly like its member, odd spellings such as toggle_cemara_reset
// included. The compiler checks only the member pointer, so renaming a member does not carry over
// to its key, and a mistyped key still compiles.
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
    // These four are registered by type name alone, with no fields.
    registry.add<a_d>("a_d");
    registry.add<Analytics>("Analytics");
    registry.add<ARlogs>("ARlogs");
    registry.add<ARmanager>("ARmanager");
    // One type stands behind all five names, so another name of this sort needs only an entry in
    // the list and no class of its own.
    for (const char* name : {"banner", "banner_show", "Reward_ed", "VersionCheck", "AppOpenAdInstance"})
        registry.add<InertHook>(name);
    KitFields<Exporter>(registry.add<Exporter>("Exporter"))
        .ref("menu", &Exporter::menu)
        .ref("ue_Edittext_name", &Exporter::ue_Edittext_name)
        .ref("text_saving_as_name", &Exporter::text_saving_as_name)
        .ref("ue_Textview_path", &Exporter::ue_Textview_path)
        .ref("toggle_selected_object_only", &Exporter::toggle_selected_object_only)
        .ref("toggle_ignore_hidden", &Exporter::toggle_ignore_hidden)
        .ref("toggle_export_to_custom_path", &Exporter::toggle_export_to_custom_path);
    KitFields<Importer>(registry.add<Importer>("Importer"))
        .ref("import_menu", &Importer::import_menu)
        .ref("ue_Edittext_scale", &Importer::ue_Edittext_scale)
        .ref("ue_Edittext_rotation_x", &Importer::ue_Edittext_rotation_x)
        .ref("ue_Edittext_rotation_y", &Importer::ue_Edittext_rotation_y)
        .ref("ue_Edittext_rotation_z", &Importer::ue_Edittext_rotation_z);
}

void registerProjectsMethods(MethodRegistry& methods) {
    // Wrapped in a lambda so that the instance is read at call time. It captures nothing, so the
    // copies held by the registered methods stay valid after this function returns.
    const auto saver = [] { return SaveProject::instance; };
    // The template argument of add is the type of the method's one parameter; methods added
    // without it take none.
    methods.add<bool>("SaveProject.show_menu", [saver](bool saveAs) {
        if (SaveProject* s = saver()) s->show_menu(saveAs);
    });
    methods.add("SaveProject.save_click", [saver] {
        if (SaveProject* s = saver()) s->save_click();
    });
    methods.add("SaveProject.close_menu", [saver] {
        if (SaveProject* s = saver()) s->close_menu();
    });
    // The name arrives by value and is moved on; the second argument is true for every call made
    // by this route.
    methods.add<std::string>("SaveProject.save_project", [saver](std::string name) {
        if (SaveProject* s = saver()) s->save_project(std::move(name), true);
    });
    // The second argument to load_project is worked out from the path: true when it ends with
    // ProjectFormat::legacyExtension, false for anything else. The comparison is exact, letter
    // case included, and looks at the name only, not at the file's content.
    const auto load = [](const std::string& path, bool import) {
        if (LoadProject* loader = LoadProject::instance)
            loader->load_project(path, path.ends_with(ProjectFormat::legacyExtension), import);
    };
    // Opening and importing share the same path handling and differ only in the last flag.
    methods.add<std::string>("LoadProject.open", [load](std::string path) { load(path, false); });
    methods.add<std::string>("LoadProject.import", [load](std::string path) { load(path, true); });

    // The component type has to be spelled out because only the action's type can be deduced from
    // the argument.
    methods.add("Exporter.show_menu", onInstance<Exporter>([](Exporter& e) { e.show_menu(); }));
    methods.add("Exporter.close_menu", onInstance<Exporter>([](Exporter& e) { e.close_menu(); }));
    methods.add("Exporter.Export", onInstance<Exporter>([](Exporter& e) { e.Export(); }));
    // Written out in full because the callable from onInstance takes no argument, while this
    // method has to pass on the chosen item.
    methods.add<int>("Exporter.format_changed", [](int item) {
        if (Exporter* e = Exporter::instance) e->format_changed(item);
    });
    methods.add("Importer.show_menu", onInstance<Importer>([](Importer& i) { i.show_menu(); }));
    methods.add("Importer.close_menu", onInstance<Importer>([](Importer& i) { i.close_menu(); }));
    methods.add("Importer.import_now", onInstance<Importer>([](Importer& i) { i.import_now(); }));
}

}  // namespace morvane
