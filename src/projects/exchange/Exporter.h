#pragma once
// The export panel: writes the current object, or every shown object, as OBJ, STL or GLB into
// the storage folder's "Exports/OBJs", "Exports/STLs" or "Exports/GLBs", or into a folder
// picked with the file chooser. The file gets the typed name, made unique in its folder; a
// name that is no safe file name is refused. The meshes are copied on the main thread and the
// file is built and written by an ExportJob behind the waiting screen; the toast then names
// the file, or says why nothing was written. One export at a time. Main thread only.

#include "core/ThreadedJob.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "projects/exchange/ExchangeFrame.h"
#include "projects/exchange/ExportFormat.h"
#include "projects/exchange/ExportJob.h"

#include <filesystem>
#include <string>
#include <vector>

namespace morvane {

class InputField;
class UiText;
class myToggle;

class Exporter : public Component {
public:
    static inline Exporter* instance = nullptr;
    /// An export is being prepared or written.
    static inline bool isExporting = false;

    Exporter();
    ~Exporter() override;

    // Panel wiring (each optional).
    NodeHandle menu;
    Handle<InputField> ue_Edittext_name;
    Handle<UiText> text_saving_as_name;
    Handle<UiText> ue_Textview_path;
    /// On: only the current object.
    Handle<myToggle> toggle_selected_object_only;
    /// On: objects hidden in the object list are left out.
    Handle<myToggle> toggle_ignore_hidden;
    /// On: the file goes into a folder picked with the file chooser.
    Handle<myToggle> toggle_export_to_custom_path;

    ExportFormat format = ExportFormat::obj;

    /// Opens the panel with the project's name (or "Unnamed").
    void show_menu();
    void close_menu();
    /// The format choice: 0 OBJ, 1 STL, 2 GLB.
    void format_changed(int item);
    /// Shows the name the file will get when it differs from the typed one.
    void check_name_exists();
    /// The panel's export button.
    void Export();

    /// The storage folder's export folder of `format`; empty while no storage folder is known.
    static std::filesystem::path exportFolder(ExportFormat format);
    /// The objects an export writes, copied out of the scene: sculptable objects that are not
    /// deleted, only the current one with `currentOnly`, only shown ones with `shownOnly`, in
    /// the object list's order. Objects without triangles are left out.
    static std::vector<ExportSource> collect(bool currentOnly, bool shownOnly);

    /// How the last export ended, for tests.
    std::filesystem::path lastPath;
    std::string lastError;

protected:
    void start() override;
    void onDestroy() override;

private:
    void exportTo(const std::filesystem::path& folder);
    Task exportCore(std::vector<ExportSource> sources, std::filesystem::path target);
    std::string nameFieldValue() const;
    bool isOn(const Handle<myToggle>& toggle) const;

    JobPtr<ExportJob> job_;
};

}  // namespace morvane
