/*
 * Runs the export panel: it checks the typed name, picks the folder, copies the chosen meshes and
 * hands them to an ExportJob. Export does the checks and leads to exportTo, directly or through
 * the folder chooser; exportTo collects the meshes and starts exportCore, which waits for the job
 * and reports the outcome. The static isExporting flag is shared by all panels and keeps a second
 * export from starting. The format member drives the folder, the extension and the name hint
 * alike, so format_changed refreshes them together.
 */
#include "projects/exchange/Exporter.h"

#include "core/Manager.h"
#include "core/Native.h"
#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "core/RaisedFlag.h"
#include "core/RedrawRequest.h"
#include "core/ThreadedJobOwner.h"
#include "core/Translator.h"
#include "core/WaitingScreen.h"
#include "core/popMessage.h"
#include "platform/base/Log.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/UiText.h"
#include "platform/gfx/Mesh.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"
#include "projects/ProjectName.h"
#include "projects/ProjectSnapshot.h"
#include "projects/ProjectsServices.h"
#include "ui/myToggle.h"

namespace morvane {
namespace {

constexpr std::string_view kUnnamed = "Unnamed";

std::string translated(std::string_view key) { return Translator::getValue(key); }

}  // namespace

Exporter::Exporter() { instance = this; }

Exporter::~Exporter() {
    // Cleared only while it still points here, so that destroying an old panel does not unset a
    // newer one.
    if (instance == this) instance = nullptr;
}

void Exporter::start() {
    instance = this;
    if (InputField* field = ue_Edittext_name.get())
        field->onValueChanged().add([this](const std::string&) { check_name_exists(); });
    // Fills the path and the name hint for the preset format before the user touches the choice.
    format_changed(int(format));
}

void Exporter::onDestroy() {
    if (instance == this) instance = nullptr;
}

std::filesystem::path Exporter::exportFolder(ExportFormat f) {
    const ProjectsServices& services = ProjectsServices::instance();
    // The storageFolder hook may be unset; that and an empty answer both give an empty path, which
    // callers must test before using it.
    const std::string storage = services.storageFolder ? services.storageFolder() : std::string();
    if (storage.empty()) return {};
    return std::filesystem::path(storage) / exportFormatInfo(f).folder;
}

std::string Exporter::nameFieldValue() const {
    return ue_Edittext_name ? std::string(ue_Edittext_name->text()) : std::string();
}

// A toggle that is not wired counts as off.
bool Exporter::isOn(const Handle<myToggle>& toggle) const { return toggle && toggle->isOn; }

void Exporter::show_menu() {
    const ProjectsServices& services = ProjectsServices::instance();
    const std::string name = services.projectName ? services.projectName() : std::string();
    if (ue_Edittext_name) ue_Edittext_name->setText(name.empty() ? std::string(kUnnamed) : name);
    if (menu) menu->setActive(true);
    // Comes after the name is set, because it also refreshes the hint, which compares against the
    // text in the field.
    format_changed(int(format));
}

void Exporter::close_menu() {
    if (menu) menu->setActive(false);
    RedrawRequest::render();
}

void Exporter::format_changed(int item) {
    // Only 1 and 2 are matched; any other number falls back to OBJ.
    format = item == 1 ? ExportFormat::stl : item == 2 ? ExportFormat::glb : ExportFormat::obj;
    if (UiText* readOut = ue_Textview_path.get()) {
        const std::filesystem::path folder = exportFolder(format);
        // Without a storage folder the read-out shows just the relative part, such as
        // "Exports/OBJs".
        readOut->setText(folder.empty() ? std::string(exportFormatInfo(format).folder) : folder.string());
    }
    check_name_exists();
}

void Exporter::check_name_exists() {
    UiText* hint = text_saving_as_name.get();
    if (!hint) return;
    const std::string value = nameFieldValue();
    const std::filesystem::path folder = exportFolder(format);
    // With no folder known, or a name that would be refused, the typed text stands for the unique
    // one; the two then match and the hint stays hidden.
    const std::string unique = folder.empty() || !ProjectName::acceptable(value)
                                   ? value
                                   : ProjectName::find_file_name(folder, value, exportFormatInfo(format).extension);
    const bool differs = unique != value;
    if (differs) hint->setText(translated("file_name_exists_saving") + " " + unique);
    hint->node().setActive(differs);
    RedrawRequest::render();
}

std::vector<ExportSource> Exporter::collect(bool currentOnly, bool shownOnly) {
    std::vector<ExportSource> sources;
    const ObjectsManager* manager = ObjectsManager::dis;
    if (!manager) return sources;
    // The result keeps the order in which chooseObjects lists the objects, and the filters below
    // only leave some out.
    for (const ObjectsManager::Objects* object : ProjectSnapshot::chooseObjects(*manager, false)) {
        if (object->object_type != ObjectsManager::Object_type::topology || !object->mesh || !object->node) continue;
        if (currentOnly && object != manager->currentObject) continue;
        if (shownOnly && !object->node->activeInHierarchy()) continue;
        const Mesh& mesh = *object->mesh;
        // Three indices make one triangle, so a mesh with fewer has nothing to export.
        if (mesh.topology() != MeshTopology::Triangles || mesh.indices().size() < 3) continue;
        ExportSource source;
        source.name = object->name();
        source.localToWorld = object->node->transform().localToWorldMatrix();
        // Full copies, so the job's thread reads its own data while the scene stays free to
        // change.
        source.vertices.assign(mesh.vertices().begin(), mesh.vertices().end());
        source.normals.assign(mesh.normals().begin(), mesh.normals().end());
        source.colors.assign(mesh.colors().begin(), mesh.colors().end());
        source.triangles.assign(mesh.indices().begin(), mesh.indices().end());
        sources.push_back(std::move(source));
    }
    return sources;
}

// Refuses in order: an export under way, an empty name, a name that is not acceptable. Only then
// does the custom path toggle decide between the storage folder and the chooser, so a bad name is
// reported before any folder is asked for.
void Exporter::Export() {
    if (isExporting) return popMessage::show("@exporting", popMessage::type::normal);
    const std::string name = nameFieldValue();
    if (name.empty()) return popMessage::show("@enter_a_name", popMessage::type::alert);
    if (!ProjectName::acceptable(name)) return popMessage::show("@invalid_project_name", popMessage::type::alert);
    if (!isOn(toggle_export_to_custom_path)) {
        const std::filesystem::path folder = exportFolder(format);
        if (folder.empty()) return popMessage::show("failed to export: no storage folder", popMessage::type::error);
        return exportTo(folder);
    }
    if (!Native::dis) return popMessage::show("@could_not_export_denied", popMessage::type::alert);
    // The answer may come after the panel is gone, so the callback holds a Handle and tests it
    // instead of keeping a plain pointer.
    Native::dis->SelectFolder([self = Handle<Exporter>(this)](const std::string& path) {
        // The chooser reports a cancelled choice as the text "null", which must not be taken for a
        // folder.
        if (path == "null") return popMessage::show("@cancelled", popMessage::type::normal);
        if (Exporter* exporter = self.get()) exporter->exportTo(path);
    });
}

void Exporter::exportTo(const std::filesystem::path& folder) {
    // Tested again because another export may have begun while the folder chooser was open.
    if (isExporting) return;
    const bool currentOnly = isOn(toggle_selected_object_only);
    std::vector<ExportSource> sources = collect(currentOnly, isOn(toggle_ignore_hidden));
    if (sources.empty())
        return popMessage::show(currentOnly ? "@no_objects_selected" : "@no_objects", popMessage::type::alert);
    const ExportFormatInfo& info = exportFormatInfo(format);
    // find_file_name gives the name without its extension, which is added on the next line. The
    // name is made unique for the folder really used, which can differ from the one the hint was
    // worked out for.
    const std::string fileName = ProjectName::find_file_name(folder, nameFieldValue(), info.extension);
    startTask(exportCore(std::move(sources), folder / (fileName + std::string(info.extension))));
}

// Both parameters are taken by value: the coroutine outlives the call to exportTo, and references
// to its locals would dangle after the wait.
Task Exporter::exportCore(std::vector<ExportSource> sources, std::filesystem::path target) {
    // A local of the coroutine, so it lives across the wait and goes at either exit.
    const RaisedFlag exporting(isExporting);
    lastPath.clear();
    lastError.clear();
    std::optional<WaitingScreen::Hold> busy(WaitingScreen::hold("@exporting"));
    job_ = makeJob<ExportJob>();
    job_->sources = std::move(sources);
    job_->format = format;
    job_->target = target;
    job_->appVersion = Manager::appVersion;
    // All inputs must be set before this, since the job's thread reads them once it runs.
    job_->Start();
    co_await ThreadedJobOwner::untilEnded(*job_);
    const bool written = job_->state() == ThreadedJob::State::Done;
    // State and error are read before the reset below, which lets go of the job that holds them.
    lastError = job_->error();
    job_.reset();
    // Ends the waiting screen before either toast is shown.
    busy.reset();
    if (!written) {
        popMessage::show("failed to export: " + lastError, popMessage::type::error);
        co_return;
    }
    // Set on success only; after a failure lastPath stays empty and lastError holds the reason.
    lastPath = target;
    Log::info("exported " + target.string());
    close_menu();
    popMessage::show("Exported to " + target.string(), popMessage::type::normal);
}

}  // namespace morvane
