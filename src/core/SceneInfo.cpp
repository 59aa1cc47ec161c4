/*
 * Fills the information panel from the object list and keeps the project label in step with the
 * saved flag. Start subscribes to the object manager, whose updates recount the scene and the
 * current object; destruction unsubscribes. Changes to the saved flag come in through static
 * functions that reach the panel by its instance pointer. Counts pass through one formatter that
 * truncates before it picks a unit.
 */
#include "core/SceneInfo.h"

#include "core/Application.h"
#include "core/CallHook.h"
#include "core/Objects.h"
#include "platform/gfx/Mesh.h"
#include "platform/scene/Node.h"
#include "platform/store/PrefStore.h"

#include <charconv>

namespace morvane {
namespace {

void show(const SceneInfo::Row& row, bool shown) { callHook(row.setShown, shown); }

void value(const SceneInfo::Row& row, const std::string& text) { callHook(row.setValue, text); }

// `value` with at most two decimals, trailing zeros dropped.
std::string upToTwoDecimals(double value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2).ptr;
    std::string text(digits, end);
    while (text.back() == '0') text.pop_back();
    // With two fixed decimals there is a point to stop the loop above, so zeros of the whole part
    // survive: "100.00" becomes "100." and then "100".
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

SceneInfo::SceneInfo() { instance = this; }

SceneInfo::~SceneInfo() {
    // Another panel may have taken the pointer since, and it must keep it.
    if (instance == this) instance = nullptr;
}

void SceneInfo::start() {
    instance = this;
    if (ObjectsManager* manager = ObjectsManager::dis)
        objectsListener_ = manager->addOnObjectsUpdated([this](const ObjectsManager::ObjectList& o) { objectsUpdated(o); });
    update_project_name();
}

void SceneInfo::onDestroy() {
    // An id of 0 means nothing was registered, as when start found no manager.
    if (ObjectsManager* manager = ObjectsManager::dis; manager && objectsListener_) manager->onObjectsUpdated.remove(objectsListener_);
    objectsListener_ = 0;
}

// The manager's saved point moves even when no panel exists; only the label update depends on an
// instance.
void SceneInfo::setSaved(bool saved) {
    if (ObjectsManager* manager = ObjectsManager::dis) {
        if (saved) manager->markSavedHere();
        else manager->forgetSavedState();
    }
    showSaved(saved);
}

void SceneInfo::showSaved(bool saved) {
    if (!instance) return;
    instance->saved_project = saved;
    instance->update_project_name();
}

std::string SceneInfo::projectNameText() const {
    return (project_name.empty() ? std::string("Unnamed") : project_name) + (saved_project ? "" : "*");
}

void SceneInfo::update_project_name() { callHook(text_project_name, projectNameText()); }

void SceneInfo::setLatestProject(const std::string& path) {
    if (!Application::preferences) return;
    Application::preferences->setString(kLastProjectKey, path);
    Application::savePreferences();
}

std::string SceneInfo::getLastProject() {
    return Application::preferences ? Application::preferences->getString(kLastProjectKey) : std::string();
}

void SceneInfo::objectsUpdated(const ObjectsManager::ObjectList& objects) {
    const ObjectsManager* manager = ObjectsManager::dis;
    const ObjectsManager::Objects* current = manager ? manager->currentObject : nullptr;
    // An object without its node counts as no selection, because the name below is read through
    // the node.
    if (current && !current->node) current = nullptr;

    std::int64_t sceneVerts = 0;
    std::int64_t sceneTris = 0;
    for (const auto& record : objects) {
        if (!record || record->deleted || !record->mesh) continue;
        sceneVerts += std::int64_t(record->mesh->vertexCount());
        // Three indices make one triangle, so 36 indices count as 12.
        sceneTris += std::int64_t(record->mesh->indices().size() / 3);
    }
    value(text_scene_verts, FormatNumber(sceneVerts));
    value(text_scene_tris, FormatNumber(sceneTris));

    if (!current) {
        // The scene totals are already written here, so they stay current without a selection;
        // only the rows about the object are hidden.
        for (const Row* row : {&text_object_name, &text_verts, &text_tris, &text_hidden}) show(*row, false);
        return;
    }
    show(text_object_name, true);
    callHook(text_object_name.setTitle, current->node->name());
    const ObjectsManager::Object_type_detail* detail = manager->getTypeDetail(current->object_type);
    // The mesh test also protects the reads below; without it an object type that has a mesh, but
    // no mesh yet, would dereference null.
    const bool counted = detail && (detail->has_mesh || detail->has_vdm) && current->mesh;
    show(text_verts, counted);
    show(text_tris, counted);
    if (counted) {
        value(text_verts, FormatNumber(std::int64_t(current->mesh->vertexCount())));
        value(text_tris, FormatNumber(std::int64_t(current->mesh->indices().size() / 3)));
    }
    show(text_hidden, !current->active);
}

std::string SceneInfo::FormatNumber(std::int64_t num) {
    // A negative count is shown as its magnitude with a minus sign (the magnitude taken unsigned,
    // so the smallest 64-bit value does not overflow).
    const std::uint64_t magnitude = num < 0 ? std::uint64_t(0) - std::uint64_t(num) : std::uint64_t(num);
    const std::string sign = num < 0 ? "-" : "";
    // Keep three significant digits: divide away the rest, counted exactly (a float logarithm
    // rounds 999,999,999 up to ten digits and would show it as 990M).
    std::uint64_t k = 1;
    // For 1,234,567 four divisions leave 123, so k is 10,000 and n becomes 1,230,000, printed as
    // "1.23M".
    for (std::uint64_t rest = magnitude; rest >= 1000; rest /= 10) k *= 10;
    const std::uint64_t n = magnitude / k * k;
    // At most three digits of n are non-zero and each unit starts at 1, so two decimals hold them
    // all and the formatting has nothing to round up.
    if (n >= 1'000'000'000) return sign + upToTwoDecimals(double(n) / 1e9) + "B";
    if (n >= 1'000'000) return sign + upToTwoDecimals(double(n) / 1e6) + "M";
    if (n >= 1000) return sign + upToTwoDecimals(double(n) / 1e3) + "K";
    return sign + std::to_string(n);
}

}  // namespace morvane
