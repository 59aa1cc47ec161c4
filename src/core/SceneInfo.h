#pragma once
// The scene's information panel: the project name with "*" while there are unsaved changes
// (shown in the top bar), the vertex and triangle counts of the scene and of the current object,
// and whether the current object is hidden. It keeps the project's saved flag and the path of
// the last project (the preference "last_project"). The read-outs are filled through the
// panel's entries, each optional. Main thread only.

#include "core/ObjectsManager.h"
#include "platform/base/Event.h"
#include "platform/scene/Cloneable.h"

#include <cstdint>
#include <functional>
#include <string>

namespace morvane {

class SceneInfo final : public Cloneable<SceneInfo> {
public:
    /// One read-out row: its title, its value and whether it is shown.
    struct Row {
        std::function<void(const std::string& title)> setTitle;
        std::function<void(const std::string& value)> setValue;
        std::function<void(bool shown)> setShown;
    };

    static constexpr const char* kLastProjectKey = "last_project";

    /// Set when it is created and again at its first frame.
    static inline SceneInfo* instance = nullptr;

    Row text_scene_tris;
    Row text_scene_verts;
    Row text_object_name;
    Row text_verts;
    Row text_tris;
    Row text_hidden;
    /// The scene has no unsaved changes.
    bool saved_project = false;
    /// The project's name, "" for an unnamed scene.
    std::string project_name;
    /// The top bar's project-name label.
    std::function<void(const std::string& text)> text_project_name;

    SceneInfo();
    ~SceneInfo() override;

    /// Stores the saved flag and refreshes the project name (nothing without an instance); the
    /// undo history takes the point it stands at as the saved one, or none when unsaved.
    static void setSaved(bool saved);
    /// Only the flag and the name, for the undo history, which keeps its saved point itself.
    static void showSaved(bool saved);
    /// The label: the name, or "Unnamed", with "*" while unsaved.
    void update_project_name();
    std::string projectNameText() const;
    /// Stores "last_project" and saves the preferences at once.
    static void setLatestProject(const std::string& path);
    /// The stored "last_project", or "" when it is absent.
    static std::string getLastProject();
    /// Refreshes the counts from the object list.
    void objectsUpdated(const ObjectsManager::ObjectList& objects);

    /// Three significant digits, truncated (never rounded up), with "K", "M" or "B": 1234 gives
    /// "1.23K", 999,999,999 "999M", -1500 "-1.5K"; "." as the decimal point in every locale.
    /// Every short count of the app is printed by it.
    static std::string FormatNumber(std::int64_t num);

protected:
    void start() override;
    void onDestroy() override;

private:
    ListenerId objectsListener_ = 0;
};

}  // namespace morvane
