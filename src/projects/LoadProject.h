#pragma once
// The project loader: opens a project file in place of the scene, or imports its objects into
// the scene as one undo step, and reopens the last project at start. The file is read and
// checked by LoadProject_job before the scene is touched, so a file that cannot be read leaves
// the scene exactly as it was, with the toast "failed to load project." naming the file and
// the reason. Opening restores the
// project name, the selection and (with the camera switch on) the camera, and starts a fresh
// undo history; importing keeps everything else and gives every object whose id is taken a
// fresh one. Objects of kinds that are not rebuilt are kept as they were read (KeptObjects),
// with a log line each and a toast, and saved again with the scene. Main thread only.

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "projects/KeptObjects.h"
#include "projects/ProjectRecord.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace morvane {

class LoadProject_job;
class Material;
class ObjectsManager;
class myToggle;

class LoadProject : public Component {
public:
    using EventLoad = Event<bool>;

    static inline LoadProject* instance = nullptr;
    /// A load (or a legacy upgrade) is running.
    static inline bool isLoading = false;

    LoadProject();
    ~LoadProject() override;

    /// Reopen the last project at start (without a new scene when there is none). Off when the
    /// app shell decides the start and calls reopenLastProject itself.
    bool load_last_project = true;
    /// Settings switch: opening restores the camera pivot and the dolly distance from the file.
    Handle<myToggle> toggle_cemara_reset;
    /// The base material every rebuilt object copies; unset: the object manager's.
    std::shared_ptr<Material> sculptMat;
    /// Raised with true when a load begins; OnLoadEnd when it has ended, true when it opened or
    /// imported the file.
    EventLoad OnLoadStart;
    EventLoad OnLoadEnd;

    /// Opens (or with `import` adds) the project at `path`; legacy files go to the upgrade.
    /// False when it is refused at once (a save or another load is running, no legacy upgrade).
    bool load_project(std::string path, bool legacy, bool import);
    /// Opens the last project at start. A load that cannot start shows "Failed to load last
    /// project", clears the last project and starts a new scene; a file that cannot be read
    /// starts a new scene after its toast and stays the last project, to be tried again.
    void reopenLastProject(const std::string& path);
    ListenerId addLoadStartListner(EventLoad::Listener action);
    ListenerId addLoadEndListner(EventLoad::Listener action);

    /// The toast of a file that cannot be read: "failed to load project." with the file's name
    /// and the reason.
    static std::string failureMessage(const std::filesystem::path& path, std::string_view reason);

    /// The open scene's objects of kinds that are not rebuilt; saves write them back.
    KeptObjects kept;

    /// How the last load ended, for its callers and tests.
    enum class Outcome { None, Loaded, Failed };
    Outcome lastOutcome = Outcome::None;

protected:
    void start() override;
    void onDestroy() override;

private:
    Task loadCore(std::string path, bool import);
    /// Creates the file's objects; the first one created opens the undo step the rest join.
    void rebuild(LoadProject_job& job, bool import);
    void restoreCamera(const ProjectInfo& info);
    /// Drops `kept` whenever the scene is cleared.
    void followScene(ObjectsManager& manager);
    Handle<ObjectsManager> followed_;
    ListenerId sceneCleared_ = 0;
    /// The load running reopens the last project at start.
    bool reopening_ = false;
    /// The start's reopen has been asked for.
    bool startHandled_ = false;
};

}  // namespace morvane
