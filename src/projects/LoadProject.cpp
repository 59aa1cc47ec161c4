/*
 * Opens or imports a project in two stages: a threaded job reads the file, and only after it
 * succeeds is the scene cleared (unless importing) and filled from the job's prepared objects.
 * load_project is the gate that refuses or starts a load, loadCore is the coroutine that runs it,
 * and rebuild creates the objects and restores selection and camera. Entries that the builder does
 * not rebuild go to kept, which empties when the followed scene is cleared, so followScene has to
 * come before the clearing and the clearing before rebuild. The result is left in lastOutcome and
 * sent through OnLoadEnd.
 */
#include "projects/LoadProject.h"

#include "core/CallHook.h"
#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "core/RaisedFlag.h"
#include "core/RedrawRequest.h"
#include "core/ThreadedJobOwner.h"
#include "core/WaitingScreen.h"
#include "core/popMessage.h"
#include "platform/base/Log.h"
#include "platform/scene/Node.h"
#include "platform/store/Files.h"
#include "projects/LoadProject_job.h"
#include "projects/ProjectFormat.h"
#include "projects/ProjectObjectBuilder.h"
#include "projects/ProjectsServices.h"
#include "projects/SaveProject.h"
#include "ui/myToggle.h"
#include "viewport/Cam.h"
#include "viewport/Navigation.h"

#include <optional>
#include <utility>

namespace morvane {
namespace {

bool isLegacy(std::string_view path) { return path.ends_with(ProjectFormat::legacyExtension); }

}  // namespace

std::string LoadProject::failureMessage(const std::filesystem::path& path, std::string_view reason) {
    // The toast's time grows with its words, so naming the file and the reason keeps it up
    // long enough to read them.
    std::string message = "failed to load project. \"" + path.filename().string() + "\"";
    if (!reason.empty()) message += ": " + std::string(reason);
    return message;
}

LoadProject::LoadProject() { instance = this; }

LoadProject::~LoadProject() {
    // Another loader may have taken the slot since, and then it keeps it.
    if (instance == this) instance = nullptr;
}

void LoadProject::onDestroy() {
    if (instance == this) instance = nullptr;
    // The listener captures this, so it must be gone before the loader is.
    if (ObjectsManager* manager = followed_.get()) manager->onSceneCleared.remove(sceneCleared_);
    followed_ = {};
}

void LoadProject::followScene(ObjectsManager& manager) {
    // Without this return every load would add one more listener and lose the id of the earlier
    // one.
    if (followed_.get() == &manager) return;
    if (ObjectsManager* previous = followed_.get()) previous->onSceneCleared.remove(sceneCleared_);
    followed_ = Handle<ObjectsManager>(&manager);
    sceneCleared_ = manager.onSceneCleared.add([this] { kept.clear(); });
}

void LoadProject::start() {
    instance = this;
    if (!load_last_project || startHandled_) return;  // the shell starts the scene and calls reopenLastProject
    const ProjectsServices& services = ProjectsServices::instance();
    const std::string last = services.getLastProject ? services.getLastProject() : std::string();
    Log::info("lastProject " + last);
    if (!last.empty() && Files::isFile(last)) return reopenLastProject(last);
    // A missing last project leaves the empty scene the shell began for it.
    if (last.empty()) callHook(services.newScene);
}

void LoadProject::reopenLastProject(const std::string& path) {
    // The shell and the loader's own start may both ask; the start is reopened once.
    if (std::exchange(startHandled_, true)) return;
    // Set before the load starts, because loadCore takes the flag once its job has ended and then
    // begins a new scene if the file could not be read.
    reopening_ = true;
    // True says only that the load was started or handed over; a file that fails later is dealt
    // with in loadCore. The lines below serve a load that was refused at once.
    if (load_project(path, isLegacy(path), false)) return;
    reopening_ = false;
    const ProjectsServices& services = ProjectsServices::instance();
    popMessage::show("Failed to load last project", popMessage::type::normal);
    callHook(services.setLatestProject, std::string());
    callHook(services.newScene);
}

// Returns before the load is complete, so callers that need the result listen for OnLoadEnd. A
// refused load raises neither the start nor the end event.
bool LoadProject::load_project(std::string path, bool legacy, bool import) {
    if (SaveProject::isSaving) {
        popMessage::show("Saving, please wait...", popMessage::type::normal);
        return false;
    }
    // Two loads at once would clear and fill the scene over each other.
    if (isLoading) {
        popMessage::show("@loading_project", popMessage::type::normal);
        return false;
    }
    if (legacy) {
        const ProjectsServices& services = ProjectsServices::instance();
        if (!services.upgradeLegacy) {
            popMessage::show("@wrong_format", popMessage::type::alert);
            return false;
        }
        services.upgradeLegacy(path);
        return true;
    }
    startTask(loadCore(std::move(path), import));
    return true;
}

ListenerId LoadProject::addLoadStartListner(EventLoad::Listener action) { return OnLoadStart.add(std::move(action)); }

ListenerId LoadProject::addLoadEndListner(EventLoad::Listener action) { return OnLoadEnd.add(std::move(action)); }

// The path is taken by value because the coroutine goes on after load_project has returned.
Task LoadProject::loadCore(std::string path, bool import) {
    // Lives in the coroutine's frame, so it spans the waits below and ends on every co_return.
    const RaisedFlag loading(isLoading);
    lastOutcome = Outcome::None;
    OnLoadStart.invoke(true);
    // Optional so that the hold can be dropped early, before the failure message or the end event.
    std::optional<WaitingScreen::Hold> busy(WaitingScreen::hold("@loading_project"));
    const ProjectsServices& services = ProjectsServices::instance();

    // The file is read and checked before anything of the scene changes.
    JobPtr<LoadProject_job> job = makeJob<LoadProject_job>();
    job->project_path = path;
    job->Start();
    co_await ThreadedJobOwner::untilEnded(*job);
    // Taken on success as well as on failure, so that a later load is not mistaken for the
    // reopening at start.
    const bool reopening = std::exchange(reopening_, false);
    if (job->state() != ThreadedJob::State::Done || job->failed) {
        lastOutcome = Outcome::Failed;
        busy.reset();
        // There are two kinds of failure: the job ran and reported a fault in its own error, or it
        // did not reach Done and the base class holds the reason.
        const std::string& reason = job->failed ? job->error : job->ThreadedJob::error();
        popMessage::show(failureMessage(path, reason), popMessage::type::normal);
        // A start that cannot reopen its last project begins a new one.
        if (reopening) callHook(services.newScene);
        OnLoadEnd.invoke(false);
        co_return;
    }
    // Looked up after the wait, since the scene may have changed while the job ran.
    ObjectsManager* manager = ObjectsManager::dis;
    if (!manager) {
        lastOutcome = Outcome::Failed;
        OnLoadEnd.invoke(false);
        co_return;
    }

    followScene(*manager);
    // An import skips the clearing, so the objects and kept entries already there stay and the new
    // ones are added to them.
    if (!import) {
        callHook(services.setProjectName, std::string());
        callHook(services.setSaved, true);
        manager->clearALl(false);
        callHook(services.updateInfo);
        RedrawRequest::render();
        co_await nextFrame();
    }
    // Copied because job is released before the name is used.
    const std::string projectName = job->Project.info.name;
    // Counted after the clearing, so the message below appears only for entries this load adds,
    // not for ones kept from before an import.
    const std::size_t keptBefore = kept.size();
    rebuild(*job, import);
    job.reset();  // the file's arrays are not held twice
    if (kept.size() > keptBefore) popMessage::show("@objects_kept_unshown", popMessage::type::normal);

    // An import alters the open project, so it is marked unsaved and keeps its name and path; an
    // open takes over those of the file.
    if (import) {
        callHook(services.setSaved, false);
    } else {
        callHook(services.setLatestProject, path);
        callHook(services.setProjectName, projectName);
        callHook(services.setSaved, true);
        callHook(services.updateInfo);
    }
    RedrawRequest::render();
    busy.reset();
    lastOutcome = Outcome::Loaded;
    OnLoadEnd.invoke(true);
}

// prepared and the record's objects run in parallel, so index i means the same object in both.
// Needs a live ObjectsManager, which loadCore has checked.
void LoadProject::rebuild(LoadProject_job& job, bool import) {
    const ProjectRecord& project = job.Project;
    ObjectsManager& manager = *ObjectsManager::dis;
    const std::shared_ptr<Material> material = sculptMat ? sculptMat : manager.sculptMat;
    // Building may change the current object; an import puts this one back at the end.
    ObjectsManager::Objects* remembered = manager.currentObject;
    // Held up during the loop, so that an import notifies once for all its objects instead of once
    // for each.
    ObjectsManager::dontNotifyOthers = true;
    bool first = true;
    for (std::size_t i = 0; i < job.prepared.size(); ++i) {
        if (!ProjectObjectBuilder::rebuilds(project.objects[i])) {
            // project is a const view of this same record. The entry is moved out, so its name and
            // type are logged first.
            ProjectObject& entry = job.Project.objects[i];
            Log::info("project object \"" + entry.name + "\" of kind " + std::to_string(entry.type) +
                      " is kept as it is and saved again: this kind is not shown");
            kept.add(std::move(entry));
            continue;
        }
        std::optional<ProjectObjectBuilder::Prepared>& prepared = job.prepared[i];
        if (!prepared) continue;
        // The whole import is one undo step: the first creation opens it.
        if (import && !first) manager.add_data_to_current_stack_ = true;
        // first falls only after a successful build, so if the first object fails, the next one
        // still opens the undo step.
        if (ProjectObjectBuilder::build(manager, project.objects[i], std::move(*prepared), material)) first = false;
    }
    ObjectsManager::dontNotifyOthers = false;

    if (import) {
        manager.setCurrentObject(remembered);
        // Lowered again so that the next edit does not join the import's undo step.
        manager.add_data_to_current_stack_ = false;
        manager.notifyOthers();
        return;
    }
    ObjectsManager::Objects* selected = manager.get_object_by_id(project.info.selected_object_id);
    // The saved id may name an object that was kept or not built; the first object in the list is
    // selected then, and nothing in an empty scene.
    if (!selected && !manager.objects_list.empty()) selected = manager.objects_list.front().get();
    if (selected) manager.setCurrentObject(selected, false, true, true);
    // Comes after the building and selecting, so undo cannot step back into the opening itself.
    manager.clear_history();
    restoreCamera(project.info);
    if (!manager.toggle_use_global_material && manager.currentObject)
        callHook(manager.hooks.matSelectionSetCurrentMat, manager.currentObject->matcap_index);
}

void LoadProject::restoreCamera(const ProjectInfo& info) {
    // Without the toggle, or with it off, the user's present view stays.
    if (!toggle_cemara_reset || !toggle_cemara_reset->isOn) return;
    if (Cam::dis)
        Cam::dis->pivot().setPositionAndRotation(info.camera_position,
                                                 ProjectObjectBuilder::unitRotation(info.camera_rotation));
    if (Navigation::dis) Navigation::dis->setZoom(info.camera_zoom);
}

}  // namespace morvane
