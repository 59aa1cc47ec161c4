// The mask and paint menus' whole-object commands on the current object's colours.

#include "meshops/MeshManager.h"

#include "core/Objects.h"
#include "core/RedrawRequest.h"
#include "core/popMessage.h"
#include "meshops/MaskOps.h"
#include "meshops/MeshWriteBack.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"

#include <vector>

namespace morvane {
namespace {

using Objects = ObjectsManager::Objects;

// Returns a copy, so an edit works on its own array and the mesh changes only when setColors is
// called.
std::vector<Color> colorsOf(const Objects& record) {
    return {record.mesh->colors().begin(), record.mesh->colors().end()};
}

// The neighbour table, rebuilt when it does not fit the mesh any more.
const MaskOps::Neighbours& neighboursOf(Objects& record) {
    // Only the vertex count is compared. Code that changes the triangles but may keep the count
    // has to call update_vertices_neighbors itself, as delete_maksed does.
    if (record.vertices_neighbors.count.size() != record.mesh->vertexCount()) record.update_vertices_neighbors();
    return record.vertices_neighbors;
}

}  // namespace

// The common gate of the colour commands. A returned record has a mesh with at least one vertex
// and exactly one colour per vertex; on null the toast has already been shown, so callers simply
// return.
Objects* MeshManager::colorEditTarget() {
    ObjectsManager* manager = ObjectsManager::dis;
    Objects* record = manager ? manager->currentObject : nullptr;
    if (!record || record->deleted || !record->mesh) {
        popMessage::show("@no_object_selected");
        return nullptr;
    }
    if (record->mesh->colors().size() != record->mesh->vertexCount() || record->mesh->vertexCount() == 0) {
        popMessage::show("@not_mesh");
        return nullptr;
    }
    return record;
}

// Call this last, once the mesh and the record's arrays hold their new values, because it records
// the object as it stands.
void MeshManager::finishColorEdit(Objects& record) { MeshWriteBack::recordChange(record); }

// Copies the colours out, lets edit change them in place and writes them back. Edit receives a
// span, so it can alter values but not the number of colours, which keeps the one-per-vertex rule
// intact. Recording the change is left to the caller.
template <class Edit>
static void editColors(Objects& record, const Edit& edit) {
    std::vector<Color> colors = colorsOf(record);
    edit(std::span<Color>(colors));
    record.mesh->setColors(colors);
}

void MeshManager::flipMask() {
    if (Objects* record = colorEditTarget()) {
        editColors(*record, [](std::span<Color> c) { MaskOps::flip(c); });
        finishColorEdit(*record);
    }
}

void MeshManager::clearMask(bool /*registerUndo*/) {
    if (Objects* record = colorEditTarget()) {
        editColors(*record, [](std::span<Color> c) { MaskOps::clear(c); });
        finishColorEdit(*record);
    }
}

void MeshManager::sharpenMask() {
    if (Objects* record = colorEditTarget()) {
        editColors(*record, [](std::span<Color> c) { MaskOps::sharpen(c); });
        finishColorEdit(*record);
    }
}

void MeshManager::grow_mask() {
    if (Objects* record = colorEditTarget()) {
        // This is a reference into the record, not a copy. It stays usable through the edit
        // because editColors changes only the colours and never the neighbour table.
        const MaskOps::Neighbours& table = neighboursOf(*record);
        editColors(*record, [&](std::span<Color> c) { MaskOps::grow(c, table, record->mesh->indices()); });
        finishColorEdit(*record);
    }
}

void MeshManager::shrink_mask() {
    if (Objects* record = colorEditTarget()) {
        const MaskOps::Neighbours& table = neighboursOf(*record);
        editColors(*record, [&](std::span<Color> c) { MaskOps::shrink(c, table, record->mesh->indices()); });
        finishColorEdit(*record);
    }
}

void MeshManager::smoothMask() {
    if (Objects* record = colorEditTarget()) {
        const MaskOps::Neighbours& table = neighboursOf(*record);
        // The number of passes is fixed by kMaskSmoothPasses; for a stronger effect the user
        // repeats the command, and each run is recorded on its own.
        editColors(*record,
                   [&](std::span<Color> c) { MaskOps::smooth(c, table, record->mesh->indices(), kMaskSmoothPasses); });
        finishColorEdit(*record);
    }
}

// Changes only how the mask is drawn: the flag goes to the material of every listed object that
// has one, while the mask values in the colours stay as they are. No change is recorded, so the
// redraw has to be requested here.
void MeshManager::hideMask(bool on) {
    if (ObjectsManager* manager = ObjectsManager::dis)
        for (const auto& record : manager->objects_list)
            if (record->material) record->material->setFloat("_hideMask", on ? 1.0f : 0.0f);
    RedrawRequest::render();
}

void MeshManager::delete_maksed() {
    Objects* record = colorEditTarget();
    if (!record) return;
    const Mesh& mesh = *record->mesh;
    // The surviving vertices, colours, triangles, gloss and metalness come back as separate
    // arrays. Nothing in the record has changed yet, so the check below can still give up without
    // undoing anything.
    MaskOps::Kept kept = MaskOps::deleteMasked(mesh.vertices(), mesh.colors(), record->glossiness, record->metalness,
                                               mesh.indices());
    // With no triangle left the object would be an empty mesh, so the command stops and the object
    // keeps its old one.
    if (kept.triangles.empty()) {
        popMessage::show("@meshops_everything_masked", popMessage::type::alert);
        return;
    }
    // From here the local `mesh` shows the new contents, since it refers to the same object. The
    // gloss and metalness arrays must follow, or their sizes would no longer fit the vertices.
    MeshWriteBack::fill(*record->mesh, kept.vertices, kept.colors, kept.triangles);
    record->glossiness = std::move(kept.gloss);
    record->metalness = std::move(kept.metal);
    record->update_gloss_metal();
    // Rebuilt without asking neighboursOf, since the triangles are new even if the vertex count
    // happens to be the same.
    record->update_vertices_neighbors();
    finishColorEdit(*record);
}

void MeshManager::fillcolor() {
    Objects* record = colorEditTarget();
    if (!record) return;
    // The manager cannot be null here, because colorEditTarget returns a record only when there is
    // one.
    const ObjectsManager& manager = *ObjectsManager::dis;
    // The global material, when switched on, overrides the type stored with the object.
    const ObjectsManager::MaterialType type =
        manager.toggle_use_global_material ? manager.global_material_type : record->materialType;
    const bool standard = type == ObjectsManager::MaterialType::standard;
    MaskOps::Fill fill;
    fill.paint = paintColor ? paintColor() : Color::white;
    // The three checkboxes count only for the standard material. With another type the colour is
    // filled even when checkBox_color is off, and gloss and metalness are left out even when
    // theirs are on.
    fill.color = !standard || checkBox_color;
    fill.gloss = standard && checkBox_gloss;
    fill.metal = standard && checkBox_metal;
    fill.glossValue = slider_gloss;
    fill.metalValue = slider_metal;
    // Working copies, because the fill takes both arrays along with the colours. They go back into
    // the record only for the standard material, so another type leaves the stored values
    // untouched.
    std::vector<float> gloss = record->glossiness, metal = record->metalness;
    editColors(*record, [&](std::span<Color> c) { MaskOps::fill(c, gloss, metal, fill); });
    if (standard) {
        record->glossiness = std::move(gloss);
        record->metalness = std::move(metal);
        record->update_gloss_metal();
    }
    finishColorEdit(*record);
}

void MeshManager::clearcolor() {
    if (Objects* record = colorEditTarget()) {
        editColors(*record, [](std::span<Color> c) { MaskOps::clearColor(c); });
        finishColorEdit(*record);
    }
}

}  // namespace morvane
