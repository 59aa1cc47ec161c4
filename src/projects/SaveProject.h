#pragma once
// The project saver: the "Save" and "Save As" panel, the entry point autosave and the legacy
// upgrade call, and the per-frame save task. The task renders a fresh thumbnail, fills the
// project record on the main thread (ProjectSnapshot) and hands it to SaveProject_job.
//
// A save marks the scene saved, names it and stores "last_project" only when its job has
// written the file and it covered the whole scene (anything but a Save As limited to the
// selected objects). A failed save shows why, keeps the panel open and changes nothing else:
// the previous project file stays as it was. Names that are no safe file name are refused.
// Objects the loader kept without rebuilding them (KeptObjects) go into every save of the
// whole scene.
// One save at a time: the busy flags are tested, never queued. Main thread only.

#include "core/ThreadedJob.h"
#include "platform/base/Event.h"
#include "platform/gfx/Image.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "projects/ProjectFormat.h"
#include "projects/ProjectRecord.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

class InputField;
class RawImage;
class Texture;
class UiText;
class Ue_button_group;
class myToggle;

class SaveProject : public Component {
public:
    using Project = ProjectRecord;
    using App = ProjectApp;
    using Info = ProjectInfo;
    using Object = ProjectObject;
    using EventAutoSave = Event<bool>;

    static inline SaveProject* instance = nullptr;
    static constexpr std::string_view SaveFolder = ProjectFormat::projectsFolder;
    /// A save is being prepared or written.
    static inline bool isSaving = false;
    /// The save being prepared or written is an autosave.
    static inline bool auto_saving = false;
    /// Frames the task waits for a thumbnail before it saves without one (keeping the old
    /// one): a thumbnail that never comes must not hold the save forever.
    static constexpr int kThumbnailFrames = 300;
    /// An autosave indicator stays up at least this long, so that it does not flicker.
    static constexpr double kIndicatorSeconds = 0.5;

    SaveProject();
    ~SaveProject() override;

    // Panel wiring (each optional).
    NodeHandle menu;
    Handle<InputField> edittext_name;
    Handle<UiText> text_saving_as_name;
    Handle<myToggle> toggle_selected_only;
    /// The row holding that switch, shown only for Save As (unset: the switch itself).
    NodeHandle row_selected_only;
    Handle<RawImage> image_thumbnail_preview;
    Handle<myToggle> toggle_compress_project;
    /// Item 0 selected shows the indicator with text, item 1 the one without.
    Handle<Ue_button_group> group_show_auto_save_indicator;
    NodeHandle panel_auto_saving_message;
    NodeHandle panel_auto_saving_message_noText;

    /// The last rendered thumbnail and its pixels.
    std::shared_ptr<Texture> thumbnailTexture;
    std::optional<Image> thumbnailPixels;
    bool save_as = false;
    EventAutoSave OnAutoSaveStart;
    EventAutoSave OnAutoSaveEnd;
    /// Raised when any save task ends: true when the file was written.
    Event<bool> OnSaveEnd;

    /// "Save" (false) and "Save As" (true).
    void show_menu(bool saveAs);
    /// The panel's save button.
    void save_click();
    void close_menu();
    bool menuOpen() const;
    /// Saves under exactly this name (autosave, legacy upgrade).
    void save_project(std::string project_name, bool autoSave);
    /// See ProjectName::find_file_name.
    static std::string find_file_name(const std::filesystem::path& folder, std::string_view project_name,
                                      std::string_view extension);
    void init_menu();
    void renderThumbnail();
    void rendered(std::shared_ptr<Texture> texture, Image pixels);
    ListenerId addAutoSaveListner(EventAutoSave::Listener action);
    ListenerId addEndAutoSaveListner(EventAutoSave::Listener action);
    /// The name field's value changed: shows the name the file will get when it differs.
    void name_changed(const std::string& value);

    /// The storage folder's "Projects", empty while no storage folder is known.
    static std::filesystem::path projectsFolder();

    /// How the last save task ended, for its callers and tests.
    enum class Outcome { None, Saved, Failed };
    Outcome lastOutcome = Outcome::None;
    std::string lastError;

protected:
    void start() override;
    void onDestroy() override;

private:
    Task saveCore(std::string project_name, bool autoSaving);
    bool selectedOnly() const;
    std::string nameFieldValue() const;
    void setNameField(const std::string& value);
    void showPreview(bool visible);
    void showIndicator(bool visible);

    std::uint64_t thumbnailRequest_ = 0;
};

}  // namespace morvane
