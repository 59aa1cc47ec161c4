// Join and split: the ticked objects merged into one new object in world space, and the
// current object taken apart into one new object per connected piece.

#include "meshops/MeshManager.h"

#include "core/Objects.h"
#include "core/RedrawRequest.h"
#include "core/meshExtension.h"
#include "core/popMessage.h"
#include "meshops/MeshPieces.h"
#include "platform/base/Log.h"
#include "platform/base/NumberFormat.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <vector>

namespace morvane {
namespace {

using Objects = ObjectsManager::Objects;

// A per-vertex array of the record, or `fallback` for each vertex when it does not fit.
std::vector<float> perVertex(const std::vector<float>& values, std::size_t count, float fallback) {
    // The size must match exactly, with no padding or cutting: an array of 3 values for 8 vertices
    // is dropped whole and gives 8 fallbacks. Callers can therefore index the result by any vertex
    // of the mesh.
    return values.size() == count ? values : std::vector<float>(count, fallback);
}

void append(std::vector<float>& to, const std::vector<float>& values) { to.insert(to.end(), values.begin(), values.end()); }

// A new object node carrying `mesh` and a copy of the sculpt material.
Node& objectNode(const std::string& name, std::shared_ptr<Mesh> mesh, const ObjectsManager& manager) {
    Node& node = Node::create(name);
    auto& renderer = node.addComponent<MeshRenderer>();
    renderer.setMesh(std::move(mesh));
    // The material is copied, so the new object does not share the manager's own instance. The
    // dereference needs a non-null sculptMat, which join and split both check before they get
    // here.
    renderer.setMaterial(std::make_shared<Material>(*manager.sculptMat));
    return node;
}

// What a new object of join or split starts with besides its creation.
void settle(Objects& record) {
    // Read back from the node, so the node has to stand at its final place first. Join moves the
    // origin before calling this, and split places the node before creating the record.
    record.position = record.node->transform().position();
    record.matcap_index = 0;
    record.matcap_tint = Color::white;
}

}  // namespace

// Gathers the ticked topology objects as parts, combines them into one mesh in world coordinates,
// optionally moves its origin, and registers the result as a new object. The sources are only
// touched at the end, so each early return leaves them as they were.
void MeshManager::join_selected_objects() {
    ObjectsManager* manager = ObjectsManager::dis;
    if (!manager || !manager->sculptMat) return;
    // An object with a mirrored copy counts twice: itself and its mirror image.
    std::vector<Objects*> sources;
    std::vector<CombineInstance> parts;
    // These grow in the same order as the parts, because the combined mesh is matched to them by
    // vertex index. An object of 100 vertices with a mirror, followed by one of 50, gives three
    // parts and 250 values in each array.
    std::vector<float> gloss, metal;
    for (const std::unique_ptr<Objects>& record : manager->objects_list) {
        if (record->deleted || !record->selected || record->object_type != ObjectsManager::Object_type::topology ||
            !record->node || !record->mesh)
            continue;
        sources.push_back(record.get());
        const std::size_t n = record->mesh->vertexCount();
        const std::vector<float> g = perVertex(record->glossiness, n, 0.5f), m = perVertex(record->metalness, n, 0.0f);
        // The part borrows the record's mesh by raw pointer, so the record must stay alive until
        // combineMeshes has run. The matrix carries the vertices from the object's own space into
        // world space.
        parts.push_back({record->mesh.get(), record->node->transform().localToWorldMatrix()});
        append(gloss, g);
        append(metal, m);
        // A negative mirrorAxes means there is no mirror. The mirror part uses the same mesh under
        // the mirror node's matrix, so its gloss and metalness are the same values appended again.
        if (record->mirrorAxes >= 0 && record->mirror_node) {
            parts.push_back({record->mesh.get(), record->mirror_node->transform().localToWorldMatrix()});
            append(gloss, g);
            append(metal, m);
        }
    }
    // Parts are counted, not objects: a single ticked object with a mirror gives two parts and can
    // be joined. Passing this test also means sources is not empty, which the front() call below
    // relies on.
    if (parts.size() < 2) {
        popMessage::show("@select_at_least_2_objects");
        return;
    }

    // The platform's combining turns the triangles of a mirroring part over and gives a part
    // without colours white ones, so the joined mesh faces outwards everywhere.
    auto mesh = std::make_shared<Mesh>("Joined");
    meshExtension::setIndex(*mesh);
    if (!mesh->combineMeshes(parts)) {
        popMessage::show("@meshops_broken_result", popMessage::type::alert);
        return;
    }
    // Created only once combining has worked, so the failure above has no node to clean up.
    Node& node = objectNode("Joined", mesh, *manager);
    // With 1 the origin goes to the first ticked object in list order. Values other than 1 and 2
    // leave the origin where the node was created.
    if (join_pivot_place == 1) {
        moveOrigin(node, *mesh, sources.front()->position);
    } else if (join_pivot_place == 2 && mesh->vertexCount() > 0) {
        const Transform& own = this->node().transform();
        double x = 0, y = 0, z = 0;
        for (const Vector3& v : mesh->vertices()) {
            const Vector3 w = own.TransformPoint(v);
            x += w.x;
            y += w.y;
            z += w.z;
        }
        const double n = double(mesh->vertexCount());
        moveOrigin(node, *mesh, {float(x / n), float(y / n), float(z / n)});
    }
    // moveOrigin already does both of these, but a join that leaves the origin alone has not had
    // them yet.
    mesh->recalculateBounds();
    mesh->recalculateNormals();
    std::vector<Color> colors(mesh->colors().begin(), mesh->colors().end());
    Objects* joined = manager->CreateNewObject(-1, &node, false, nullptr, ObjectsManager::Object_type::topology,
                                               std::move(colors), true, "Joined", false, std::move(gloss),
                                               std::move(metal));
    // Without a record nothing would own up to the node in the scene, so it is destroyed here.
    if (!joined) {
        node.destroy();
        popMessage::show("@meshops_broken_result", popMessage::type::alert);
        return;
    }
    settle(*joined);
    // Runs only after the joined object exists, so a failed join never costs the user the
    // originals. The list holds its records through unique_ptr, so adding the new one does not
    // move those that sources points to.
    if (join_delete_after) manager->deleteMultiObjects(sources, true);
    RedrawRequest::render();
    popMessage::show("@joined");
}

// Works on the current object alone and ignores the ticks that join uses. Each connected piece
// becomes its own object at the source's placement, and nothing here deletes the source.
void MeshManager::split() {
    ObjectsManager* manager = ObjectsManager::dis;
    Objects* source = manager ? manager->currentObject : nullptr;
    if (!source || source->deleted || !source->node || !source->mesh || !manager->sculptMat ||
        source->object_type != ObjectsManager::Object_type::topology)
        return;
    const Mesh& mesh = *source->mesh;
    auto pieces = splitIntoPieces(mesh.vertices(), mesh.indices());
    if (!pieces) {
        Log::warning("split: " + pieces.error().message);
        popMessage::show("@meshops_broken_result", popMessage::type::alert);
        return;
    }
    const std::size_t n = mesh.vertexCount();
    std::vector<Color> sourceColors(mesh.colors().begin(), mesh.colors().end());
    // pickVertices looks colours up by source vertex, so there must be one for each; a mesh
    // without a full set counts as white.
    if (sourceColors.size() != n) sourceColors.assign(n, Color::white);
    const std::vector<float> gloss = perVertex(source->glossiness, n, 0.5f);
    const std::vector<float> metal = perVertex(source->metalness, n, 0.0f);
    const Transform& from = source->node->transform();
    // The pieces keep the source's local coordinates, so every new node needs this same placement
    // for its piece to appear where it was.
    const Vector3 position = from.position(), scale = from.localScale();
    const Quaternion rotation = from.rotation();

    // The pieces keep their mask, gloss and metalness: every array follows the vertex map.
    for (std::size_t i = 0; i < pieces->size(); ++i) {
        const MeshPiece& piece = (*pieces)[i];
        auto part = std::make_shared<Mesh>();
        meshExtension::setIndex(*part);
        part->setVertices(pickVertices(piece, mesh.vertices()));
        part->setTriangles(piece.triangles);
        part->recalculateNormals();
        part->recalculateBounds();
        Node& node = objectNode("Split", part, *manager);
        node.transform().setPositionAndRotation(position, rotation);
        node.transform().setLocalScale(scale);
        // The flag lives on the manager and is set anew before each creation: three pieces give
        // false, true, true. It is put back to false after the loop so that it does not stay
        // raised for later commands.
        manager->add_data_to_current_stack_ = i > 0;
        // Names count from zero by piece index, so "Split 0" comes first. If the second of three
        // pieces fails, the others are still "Split 0" and "Split 2".
        Objects* record = manager->CreateNewObject(
            -1, &node, false, nullptr, ObjectsManager::Object_type::topology,
            pickVertices(piece, std::span<const Color>(sourceColors)), true, "Split " + NumberFormat::toString(int(i)),
            false, pickVertices(piece, std::span<const float>(gloss)), pickVertices(piece, std::span<const float>(metal)));
        // A piece that cannot be registered is dropped with its node, and the loop goes on with
        // the rest.
        if (!record) {
            node.destroy();
            continue;
        }
        settle(*record);
    }
    manager->add_data_to_current_stack_ = false;
    RedrawRequest::render();
    popMessage::show("@splitted");
}

}  // namespace morvane
