/*
 * Runs the import panel: it reads the scale and rotation fields, asks for an OBJ file, and turns
 * it into a new current object. import_now checks and opens the chooser, import_obj_core takes the
 * chosen path, and importCore waits for an ImportJob before building the object. Parsing stays on
 * the job's thread, while the scene is changed only after the wait. The static isImporting flag is
 * shared by all panels and allows one import at a time.
 */
#include "projects/exchange/Importer.h"

#include "core/CallHook.h"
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
#include "platform/base/NumberFormat.h"
#include "platform/canvas/InputField.h"
#include "platform/gfx/Mesh.h"
#include "platform/scene/Node.h"
#include "projects/ProjectsServices.h"
#include "projects/exchange/ExchangeFrame.h"

#include <algorithm>
#include <cctype>

namespace morvane {
namespace {

// Has two kinds of result: a missing or blank field gives the `blank` number, while other text
// gives what parseFloat makes of it, which is none when it is not a number. Callers must therefore
// not take none for an empty field.
std::optional<float> fieldNumber(const Handle<InputField>& field, float blank) {
    if (!field) return blank;
    const std::string_view text = field->text();
    if (text.find_first_not_of(" \t") == std::string_view::npos) return blank;
    return NumberFormat::parseFloat(text);
}

bool isObjPath(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // The character goes in as unsigned because tolower is undefined for negative values.
    // "CUP.OBJ" passes as well as "cup.obj".
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return extension == ".obj";
}

}  // namespace

Importer::Importer() { instance = this; }

Importer::~Importer() {
    // A newer panel may have taken the pointer, and then it must stay.
    if (instance == this) instance = nullptr;
}

void Importer::start() {
    instance = this;
    // Fills the scale only when the field is empty, so a text already there is kept.
    if (InputField* field = ue_Edittext_scale.get(); field && field->text().empty())
        field->setText(NumberFormat::toString(ExchangeFrame::kImportScale));
}

void Importer::onDestroy() {
    if (instance == this) instance = nullptr;
}

void Importer::show_menu() {
    if (import_menu) import_menu->setActive(true);
    RedrawRequest::render();
}

void Importer::close_menu() {
    if (import_menu) import_menu->setActive(false);
    RedrawRequest::render();
}

std::optional<Importer::Settings> Importer::settings() const {
    const std::optional<float> scale = fieldNumber(ue_Edittext_scale, ExchangeFrame::kImportScale);
    const std::optional<float> x = fieldNumber(ue_Edittext_rotation_x, 0.0f);
    const std::optional<float> y = fieldNumber(ue_Edittext_rotation_y, 0.0f);
    const std::optional<float> z = fieldNumber(ue_Edittext_rotation_z, 0.0f);
    // Zero and negative scales are refused together with unreadable fields, as they would flatten
    // or mirror the mesh.
    if (!scale || !x || !y || !z || *scale <= 0.0f) return std::nullopt;
    // With importScale 2 and importRot (0, 90, 0), a scale field of 3 and an x field of 10 give
    // scale 6 and rotation (10, 90, 0).
    return Settings{importScale * *scale, importRot + Vector3(*x, *y, *z)};
}

void Importer::import_now() {
    if (isImporting) return popMessage::show("@import", popMessage::type::normal);
    // Only tests the fields, so that a typing error shows before a file is asked for; the values
    // used are read later in import_obj_core.
    if (!settings()) return popMessage::show("@import_settings_not_numbers", popMessage::type::alert);
    if (!Native::dis) return popMessage::show("@could_not_import_denied", popMessage::type::alert);
    close_menu();
    // The callback may outlive the panel, so it holds a Handle and tests it before use.
    Native::dis->SelectFile(".obj", [self = Handle<Importer>(this)](const std::string& path) {
        if (path == "null") return popMessage::show("@cancelled", popMessage::type::normal);
        // Checks the extension again, whatever filter the chooser applied.
        if (!isObjPath(path)) return popMessage::show("@wrong_format", popMessage::type::alert);
        if (Importer* importer = self.get()) importer->import_obj_core(path);
    });
}

void Importer::import_obj_core(const std::filesystem::path& path) {
    // Public entry as well as the chooser's answer, so it repeats the checks; fields and state may
    // have changed while the chooser was open.
    const std::optional<Settings> chosen = settings();
    if (!chosen) return popMessage::show("@import_settings_not_numbers", popMessage::type::alert);
    if (isImporting || !ObjectsManager::dis) return;
    startTask(importCore(path, *chosen));
}

// Path and settings are copied into the coroutine, because the caller's values may be gone by the
// time the wait ends.
Task Importer::importCore(std::filesystem::path path, Settings chosen) {
    const RaisedFlag importing(isImporting);
    lastName.clear();
    lastError.clear();
    lastSkipped = 0;
    std::optional<WaitingScreen::Hold> busy(WaitingScreen::hold("@import"));
    job_ = makeJob<ImportJob>();
    job_->path = path;
    job_->importScale = chosen.scale;
    job_->importRot = chosen.rotation;
    job_->Start();
    co_await ThreadedJobOwner::untilEnded(*job_);

    // Looked up after the wait, since the manager could have gone or changed while the file was
    // being read.
    ObjectsManager* manager = ObjectsManager::dis;
    ObjectsManager::Objects* record = nullptr;
    if (job_->state() == ThreadedJob::State::Done && job_->prepared && manager) {
        // The panel's own material wins; the manager's is the fallback.
        const std::shared_ptr<Material> material = sculptMat ? sculptMat : manager->sculptMat;
        // Moves the prepared mesh out of the job, so the job must still exist here and cannot be
        // built from twice.
        record = ProjectObjectBuilder::build(*manager, job_->entry, std::move(*job_->prepared), material);
    }
    // Empty on success, otherwise the job's reason. The fixed text covers a run that ended without
    // an error but gave no object, for instance because the manager was gone.
    lastError = record ? std::string() : job_->error().empty() ? std::string("the object could not be made") : job_->error();
    lastSkipped = job_->skippedFaces;
    // Error and skipped count are copied out above, because this releases the job.
    job_.reset();
    busy.reset();
    if (!record) {
        Log::warning("import of " + path.filename().string() + " failed: " + lastError);
        popMessage::show(Translator::getValue("import_failed") + ": " + lastError, popMessage::type::error);
        co_return;
    }
    lastName = record->name();
    Log::info("imported " + path.filename().string() + ": " + std::to_string(record->mesh->vertexCount()) + " vertices, " +
              std::to_string(lastSkipped) + " faces skipped");
    // From here on `manager` cannot be null: a record exists only if the manager did.
    manager->setCurrentObject(record, false, true, true);
    callHook(manager->hooks.matSelectionSetCurrentMat, 0);
    callHook(ProjectsServices::instance().setSaved, false);
    RedrawRequest::render();
    std::string done = Translator::getValue("imported") + ": " + path.filename().string();
    // The count is added only when faces were skipped, so a complete import shows just the file
    // name.
    if (lastSkipped > 0) done += " (" + std::to_string(lastSkipped) + " " + Translator::getValue("import_faces_skipped") + ")";
    popMessage::show(done, popMessage::type::normal);
}

}  // namespace morvane
