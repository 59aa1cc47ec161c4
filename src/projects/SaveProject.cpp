/*
 * Runs the save panel and the save itself, as a task on the main thread. Panel clicks, autosave
 * and named scenes all meet in save_project, which refuses what cannot be saved now and starts
 * saveCore. That task asks for a thumbnail, waits some frames for it, snapshots the scene, lets a
 * SaveProject_job write the files and then updates the scene info and the listeners. isSaving
 * keeps a second save out, while save_as and auto_saving decide through selectedOnly whether the
 * selection or the whole scene is taken.
 */
#include "projects/SaveProject.h"

#include "core/CallHook.h"
#include "core/ObjectsManager.h"
#include "core/RaisedFlag.h"
#include "core/RedrawRequest.h"
#include "core/Objects.h"
#include "core/ThreadedJobOwner.h"
#include "core/Translator.h"
#include "core/WaitingScreen.h"
#include "core/popMessage.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/Node.h"
#include "projects/LoadProject.h"
#include "projects/ProjectFormat.h"
#include "projects/ProjectName.h"
#include "projects/ProjectSnapshot.h"
#include "projects/ProjectsServices.h"
#include "projects/SaveProject_job.h"
#include "ui/Ue_button_group.h"
#include "ui/myToggle.h"

namespace morvane {
namespace {

constexpr std::string_view kDefaultName = "project";

void setActive(const NodeHandle& node, bool active) {
    if (node) node->setActive(active);
}

std::string translated(std::string_view key) { return Translator::getValue(key); }

}  // namespace

SaveProject::SaveProject() { instance = this; }

SaveProject::~SaveProject() {
    // A saver created or started later may have taken over instance, so only the one still
    // registered clears it.
    if (instance == this) instance = nullptr;
}

void SaveProject::start() {
    instance = this;
    if (InputField* field = edittext_name.get())
        field->onValueChanged().add([this](const std::string& value) { name_changed(value); });
    setNameField(std::string(kDefaultName));
}

void SaveProject::onDestroy() {
    if (instance == this) instance = nullptr;
}

std::filesystem::path SaveProject::projectsFolder() {
    const ProjectsServices& services = ProjectsServices::instance();
    const std::string storage = services.storageFolder ? services.storageFolder() : std::string();
    // The empty path is a signal that callers test for. Joining SaveFolder to an empty storage
    // path would instead give a relative path into the working directory.
    if (storage.empty()) return {};
    return std::filesystem::path(storage) / SaveFolder;
}

std::string SaveProject::find_file_name(const std::filesystem::path& folder, std::string_view project_name,
                                        std::string_view extension) {
    return ProjectName::find_file_name(folder, project_name, extension);
}

std::string SaveProject::nameFieldValue() const {
    return edittext_name ? std::string(edittext_name->text()) : std::string();
}

void SaveProject::setNameField(const std::string& value) {
    if (edittext_name) edittext_name->setText(value);
    name_changed(value);
}

void SaveProject::name_changed(const std::string& value) {
    UiText* hint = text_saving_as_name.get();
    if (!hint) return;
    const std::filesystem::path folder = projectsFolder();
    // An unacceptable name, or any name while no folder is known, is compared with itself; differs
    // is then false and the hint is hidden.
    const std::string unique =
        folder.empty() || !ProjectName::acceptable(value) ? value : find_file_name(folder, value, ProjectFormat::extension);
    const bool differs = unique != value;
    if (differs) hint->setText(translated("file_name_exists_saving") + " " + unique);
    hint->node().setActive(differs);
    RedrawRequest::render();
}

bool SaveProject::selectedOnly() const {
    // An autosave takes the whole scene whatever the toggle says, and so does a plain Save, since
    // save_as is false then.
    return !auto_saving && save_as && toggle_selected_only && toggle_selected_only->isOn;
}

void SaveProject::showPreview(bool visible) {
    if (!image_thumbnail_preview) return;
    if (visible) image_thumbnail_preview->setTexture(thumbnailTexture);
    // Asking to show a missing picture keeps the image hidden: after a thumbnail wait that ran
    // out, visible is true but there is no texture.
    image_thumbnail_preview->node().setActive(visible && thumbnailTexture);
    RedrawRequest::render();
}

void SaveProject::show_menu(bool saveAs) {
    // The running task reads save_as and auto_saving again after waiting for frames, so changing
    // them here during a save would alter what it writes.
    if (isSaving) {
        popMessage::show("saving please wait", popMessage::type::normal);
        return;
    }
    save_as = saveAs;
    // saveCore leaves auto_saving as it set it. After an autosave it must be cleared before
    // init_menu, or the preview would ignore the selected-only toggle.
    auto_saving = false;
    const ProjectsServices& services = ProjectsServices::instance();
    const std::string sceneName = services.projectName ? services.projectName() : std::string();
    if (row_selected_only) row_selected_only->setActive(saveAs);
    else if (toggle_selected_only) toggle_selected_only->node().setActive(saveAs);
    if (saveAs) {
        setNameField(sceneName.empty() ? std::string(kDefaultName) : sceneName);
    } else {
        setNameField(std::string(kDefaultName));
        if (!sceneName.empty()) {
            // A named scene overwrites its own file, without asking.
            save_project(sceneName, false);
            return;
        }
    }
    setActive(menu, true);
    init_menu();
    // The name can be typed at once.
    if (edittext_name) edittext_name->activateInputField();
    RedrawRequest::render();
}

bool SaveProject::menuOpen() const { return menu && menu->activeInHierarchy(); }

void SaveProject::close_menu() {
    setActive(menu, false);
    RedrawRequest::render();
}

void SaveProject::init_menu() {
    showPreview(false);
    renderThumbnail();
}

void SaveProject::save_click() {
    if (isSaving) {
        popMessage::show("saving please wait", popMessage::type::normal);
        return;
    }
    const std::string name = nameFieldValue();
    if (name.empty()) return popMessage::show("@enter_a_name", popMessage::type::alert);
    // saveCore gives this file name to scenes without a name, so a project typed by the user must
    // not take it.
    if (name == ProjectFormat::unnamed) return popMessage::show("@name_taken", popMessage::type::alert);
    if (!ProjectName::acceptable(name)) return popMessage::show("@invalid_project_name", popMessage::type::alert);
    if (!thumbnailPixels && ProjectsServices::instance().renderThumbnail)
        return popMessage::show("thumbnail still generating", popMessage::type::alert);
    const std::filesystem::path folder = projectsFolder();
    // The panel saves under the name the hint announced, whereas show_menu passes a named scene's
    // own name straight on. Without a folder the name goes on unchanged and saveCore reports the
    // failure.
    save_project(folder.empty() ? name : find_file_name(folder, name, ProjectFormat::extension), false);
}

void SaveProject::save_project(std::string project_name, bool autoSave) {
    if (isSaving) return;
    // A load empties the scene a frame before it fills it again: nothing to save meanwhile.
    if (LoadProject::isLoading) {
        popMessage::show("@loading_project", popMessage::type::normal);
        return;
    }
    // An empty name passes: it means an unnamed scene, which saveCore files under
    // ProjectFormat::unnamed.
    if (!project_name.empty() && !ProjectName::acceptable(project_name)) {
        popMessage::show("@invalid_project_name", popMessage::type::alert);
        return;
    }
    startTask(saveCore(std::move(project_name), autoSave));
}

void SaveProject::renderThumbnail() {
    // Both are dropped before the early return, so old pixels do not linger when no new picture is
    // asked for.
    thumbnailTexture.reset();
    thumbnailPixels.reset();
    const ProjectsServices& services = ProjectsServices::instance();
    if (!services.renderThumbnail || !ObjectsManager::dis) return;
    std::vector<Node*> nodes;
    const bool onlySelected = selectedOnly();
    for (const auto& object : ObjectsManager::dis->objects_list)
        if (!object->deleted && object->active && (!onlySelected || object->selected) && object->node)
            nodes.push_back(object->node.get());
    showPreview(false);
    // Only the answer to the latest request counts.
    const std::uint64_t request = ++thumbnailRequest_;
    services.renderThumbnail(std::move(nodes), ProjectFormat::thumbnailSize,
                             [self = Handle<SaveProject>(this), request](std::shared_ptr<Texture> texture, Image pixels) {
                                 // The answer may come after the saver is gone or has asked again.
                                 // With requests 4 and 5 both open, thumbnailRequest_ is 5 and the
                                 // answer to 4 is dropped.
                                 SaveProject* saver = self.get();
                                 if (saver && saver->thumbnailRequest_ == request)
                                     saver->rendered(std::move(texture), std::move(pixels));
                             });
}

void SaveProject::rendered(std::shared_ptr<Texture> texture, Image pixels) {
    thumbnailTexture = std::move(texture);
    thumbnailPixels = std::move(pixels);
    showPreview(true);
}

ListenerId SaveProject::addAutoSaveListner(EventAutoSave::Listener action) { return OnAutoSaveStart.add(std::move(action)); }

ListenerId SaveProject::addEndAutoSaveListner(EventAutoSave::Listener action) { return OnAutoSaveEnd.add(std::move(action)); }

void SaveProject::showIndicator(bool visible) {
    // Hiding covers both panels whatever the group says now, so a choice changed during the
    // autosave leaves neither standing.
    if (!visible) {
        setActive(panel_auto_saving_message, false);
        setActive(panel_auto_saving_message_noText, false);
        return;
    }
    const Ue_button_group* group = group_show_auto_save_indicator.get();
    const auto selected = [&](std::size_t i) { return group && group->items.size() > i && group->items[i].selected; };
    if (selected(0)) setActive(panel_auto_saving_message, true);
    else if (selected(1)) setActive(panel_auto_saving_message_noText, true);
}

Task SaveProject::saveCore(std::string project_name, bool autoSaving) {
    const RaisedFlag saving(isSaving);
    // Must be set before renderThumbnail, which asks selectedOnly which objects to draw.
    auto_saving = autoSaving;
    lastOutcome = Outcome::None;
    lastError.clear();
    const ProjectsServices& services = ProjectsServices::instance();

    // A fresh thumbnail of what is saved.
    renderThumbnail();
    // Each turn gives the answer one more frame; rendered fills thumbnailPixels and so ends the
    // loop. At 60 frames a second the limit of 300 is 5 seconds.
    for (int frame = 0; services.renderThumbnail && !thumbnailPixels && frame < kThumbnailFrames; ++frame)
        co_await nextFrame();
    if (services.renderThumbnail && !thumbnailPixels)
        Log::warning("no thumbnail came for the save of \"" + project_name + "\"; the project keeps its old one");
    showPreview(true);

    const double started = Clock::main().realtimeSinceStartup();
    std::optional<WaitingScreen::Hold> busy;
    if (autoSaving) {
        showIndicator(true);
        OnAutoSaveStart.invoke(true);
    } else {
        busy.emplace(WaitingScreen::hold("@saving_project"));
    }

    // Decided once, after the thumbnail wait: the snapshot, the kept objects and the scene info
    // below must agree on it even if the toggle changes while the job runs.
    const bool wholeScene = !selectedOnly();
    // Only the file takes the fallback name; the snapshot below is still given the empty
    // project_name.
    const std::string fileName = project_name.empty() ? std::string(ProjectFormat::unnamed) : project_name;
    const std::string storage = services.storageFolder ? services.storageFolder() : std::string();
    JobPtr<SaveProject_job> job = makeJob<SaveProject_job>();
    if (ObjectsManager::dis) {
        ProjectSnapshot::Taken taken = ProjectSnapshot::take(*ObjectsManager::dis, project_name, !wholeScene);
        job->Project = std::move(taken.record);
        job->meshes = std::move(taken.meshes);
    }
    // What the scene holds of kinds that are not shown is part of the whole scene only.
    if (wholeScene && LoadProject::instance) job->kept = LoadProject::instance->kept.entries();
    job->thumbnail = thumbnailPixels;
    job->compress = toggle_compress_project && toggle_compress_project->isOn;
    job->name = fileName;
    job->storageFolder = storage;
    if (!storage.empty()) {
        job->Start();
        co_await ThreadedJobOwner::untilEnded(*job);
    }
    const bool saved = job->state() == ThreadedJob::State::Done;
    lastError = storage.empty() ? "no storage folder" : job->error();
    const std::filesystem::path savedPath = job->savedPath;
    job.reset();

    if (autoSaving) {
        const double shown = Clock::main().realtimeSinceStartup() - started;
        // A write that took 0.2 s leaves 0.3 s to wait; one that took 0.5 s or more adds no wait.
        if (shown < kIndicatorSeconds) co_await waitRealSeconds(kIndicatorSeconds - shown);
        showIndicator(false);
        OnAutoSaveEnd.invoke(true);
    }
    busy.reset();

    if (!saved) {
        lastOutcome = Outcome::Failed;
        popMessage::show(translated("project_save_failed") + ": " + lastError, popMessage::type::error);
        OnSaveEnd.invoke(false);
        co_return;
    }
    lastOutcome = Outcome::Saved;
    // A file holding only the selection is not the scene's project, so the name, saved mark and
    // latest project stay as they were. An unnamed scene stays unnamed too, as its fallback file
    // name is not passed on.
    if (wholeScene) {
        callHook(services.setLatestProject, savedPath.string());
        if (!project_name.empty()) callHook(services.setProjectName, project_name);
        callHook(services.setSaved, true);
        callHook(services.updateInfo);
    }
    close_menu();
    OnSaveEnd.invoke(true);
}

}  // namespace morvane
