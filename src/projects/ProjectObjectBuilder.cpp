/*
 * Makes scene objects in two steps: prepare turns an entry's arrays into a mesh and creation data,
 * and build later consumes that result together with the entry's remaining fields. build gets a
 * node, gives it name, pose, mesh and its own material copy, and registers it with the manager.
 * Only then can applyLight or applyMaterial fill in the record, since creation is what returns it.
 * Both make the record the manager's current object for the hooks they call, and build clears that
 * again before it settles the id.
 */
#include "projects/ProjectObjectBuilder.h"

#include "core/CallHook.h"
#include "core/LightSettings.h"
#include "core/Objects.h"
#include "core/ObjectsCreator.h"
#include "core/meshExtension.h"
#include "platform/base/Log.h"
#include "platform/gfx/Light.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/NodeTemplate.h"
#include "projects/ProjectsServices.h"

#include <cmath>
#include <utility>

namespace morvane {
namespace {

using Objects = ObjectsManager::Objects;
using Type = ObjectsManager::Object_type;

// Both ends are inclusive, and a value outside is replaced rather than clamped: inRange(7, 0, 2,
// 1) gives 1, not 2.
int inRange(int value, int first, int last, int fallback) { return value >= first && value <= last ? value : fallback; }

// The node of a light entry: a copy of the light template; none without one.
Node* lightNode(const std::shared_ptr<Material>& sculptMat) {
    const ObjectsCreator* creator = ObjectsCreator::instance;
    if (!creator || !creator->template_light) return nullptr;
    Node& node = creator->template_light->instantiate();
    auto* renderer = node.getComponent<MeshRenderer>();
    // A template without a renderer gets an empty one, so the material below has a place to go and
    // build finds a renderer to put the mesh on.
    if (!renderer) renderer = &node.addComponent<MeshRenderer>(nullptr, nullptr);
    renderer->setMaterial(std::make_shared<Material>(*sculptMat));
    return &node;
}

// The order matters: the entry's settings are copied first, the kinds are then corrected in the
// record, and the Light component is looked up before apply_light_settings, which is given nothing
// but the record.
void applyLight(ObjectsManager& manager, Objects& record, const ProjectObject& entry) {
    copyLightSettings(entry, record);
    record.light_type = inRange(record.light_type, 0, 2, 0);
    // An unknown shadow kind such as 5 becomes 1, while an unknown light kind becomes 0.
    record.light_shadows_type = inRange(record.light_shadows_type, 0, 2, 1);
    Node* child = record.node ? record.node->findChild("light") : nullptr;
    record.light = child ? child->getComponent<Light>() : nullptr;
    if (manager.hooks.lightDisplayLink && record.node)
        record.objectLight_Directional = manager.hooks.lightDisplayLink(*record.node, record);
    ObjectsCreator::apply_light_settings(record);
    // Made current before the panel hook, which is passed only a flag and no record.
    manager.setCurrentObject(&record);
    callHook(manager.hooks.lightPanelUpdateUi, true);
    callHook(manager.hooks.lightUpdateVisual, record);
}

void applyMaterial(ObjectsManager& manager, Objects& record, const ProjectObject& entry) {
    const ProjectsServices& services = ProjectsServices::instance();
    // Without a matcap counter the limit is INT32_MAX, so practically every index that is not
    // negative is kept; with a count of 20, index 20 falls back to 0.
    const int matcaps = services.matcapCount ? services.matcapCount() : INT32_MAX;
    record.matcap_index = entry.matcap_index >= 0 && entry.matcap_index < matcaps ? entry.matcap_index : 0;
    record.matcap_tint = entry.matcap_tint;
    record.matcap_rotation = entry.matcap_rotation;
    if (record.material) {
        record.material->setColor("_Tint", record.matcap_tint);
        record.material->setFloat("_Rotation", record.matcap_rotation);
    }
    record.materialType = ObjectsManager::MaterialType(inRange(entry.materialType, 0, 3, 0));
    // With the global material switched on, the object's own kind is only remembered in the record
    // and not applied here.
    if (!manager.toggle_use_global_material) record.set_material(record.materialType);
    if (record.material && manager.hooks.matcapTexture)
        if (std::shared_ptr<Texture> matcap = manager.hooks.matcapTexture(record.matcap_index))
            record.material->setTexture("_MatCap", std::move(matcap));
    manager.setCurrentObject(&record);
    // The file counts axes from 0 and the hook from 1, so 0, 1 and 2 are passed as 1, 2 and 3. Any
    // other value, such as -1, means no mirror call at all.
    if (entry.mirrorAxes >= 0 && entry.mirrorAxes <= 2) callHook(manager.hooks.mirrorMirrorObject, entry.mirrorAxes + 1);
}

}  // namespace

// Works in double because the square of a large float overflows float: 1e30 squared is 1e60, which
// double still holds. (0, 0, 0, 2) has length 2 and becomes (0, 0, 0, 1); a NaN or infinite
// component makes the length not finite and gives identity.
Quaternion ProjectObjectBuilder::unitRotation(const Quaternion& q) {
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    const double length = std::sqrt(x * x + y * y + z * z + w * w);
    if (!std::isfinite(length) || length < 1e-6) return Quaternion::identity;
    return Quaternion(float(x / length), float(y / length), float(z / length), float(w / length));
}

bool ProjectObjectBuilder::rebuilds(const ProjectObject& entry) {
    return entry.type == int(Type::topology) || entry.type == int(Type::light);
}

bool ProjectObjectBuilder::validId(std::int32_t id) {
    // The bounds are the smallest and largest seven-digit numbers without a zero, so the loop only
    // has to look for zeros inside: 1203456 passes here but fails once it has been cut down to
    // 120.
    if (id < 1111111 || id > 9999999) return false;
    for (; id > 0; id /= 10)
        if (id % 10 == 0) return false;
    return true;
}

std::optional<ProjectObjectBuilder::Prepared> ProjectObjectBuilder::prepare(ProjectObject& entry,
                                                                            std::string* error) {
    auto mesh = std::make_shared<Mesh>();
    meshExtension::setIndex(*mesh);
    mesh->setVertices(entry.vertices);
    mesh->setTriangles(entry.triangles);
    // Moves an array out of the entry and leaves it empty. An array that was empty from the start
    // is passed as no value, so creation can tell "not in the file" from real data.
    const auto taken = [](auto& values) {
        using Vector = std::decay_t<decltype(values)>;
        return values.empty() ? std::optional<Vector>() : std::optional<Vector>(std::exchange(values, {}));
    };
    // Every type but light is prepared as topology, so callers ask rebuilds first. The entry's
    // arrays are gone afterwards even when this fails, so an entry cannot be prepared twice.
    std::optional<Objects::Prepared> arrays =
        Objects::prepare(*mesh, taken(entry.colors), taken(entry.glossiness), taken(entry.metalness),
                         entry.type == int(Type::light) ? Type::light : Type::topology, error);
    // Freed here on the load thread (assigning {} would keep the capacity for the main thread).
    entry.vertices = std::vector<Vector3>();
    entry.triangles = std::vector<std::uint32_t>();
    if (!arrays) return std::nullopt;
    return Prepared{std::move(mesh), std::move(*arrays)};
}

Objects* ProjectObjectBuilder::build(ObjectsManager& manager, const ProjectObject& entry, Prepared prepared,
                                     const std::shared_ptr<Material>& sculptMat) {
    // Returns none without a log line; an entry whose preparation failed has no mesh to pass.
    if (!rebuilds(entry) || !sculptMat || !prepared.mesh) return nullptr;
    const bool light = entry.type == int(Type::light);
    Node* node = light ? lightNode(sculptMat) : &Node::create(entry.name);
    if (!node) {
        Log::error("project light \"" + entry.name + "\" skipped: no light template");
        return nullptr;
    }
    node->setName(entry.name);
    node->setActive(entry.active);
    node->transform().setPosition(entry.position);
    node->transform().setLocalScale(entry.scale);
    node->transform().setRotation(unitRotation(entry.rotation));

    const std::shared_ptr<Mesh>& mesh = prepared.mesh;
    if (auto* renderer = node->getComponent<MeshRenderer>()) {
        renderer->setMesh(mesh);
        // A light already got its material copy in lightNode. Copying keeps a tint set on one
        // object from reaching sculptMat and the objects made from it.
        if (!light) renderer->setMaterial(std::make_shared<Material>(*sculptMat));
    } else {
        node->addComponent<MeshRenderer>(mesh, std::make_shared<Material>(*sculptMat));
    }

    Objects* record = manager.CreatePreparedObject(*node, std::move(prepared.arrays),
                                                   light ? Type::light : Type::topology, entry.name);
    // The node was made before creation could refuse it, so it has to be destroyed here or it
    // would stay behind without a record.
    if (!record) {
        node->destroy();
        return nullptr;
    }
    if (light) applyLight(manager, *record, entry);
    else applyMaterial(manager, *record, entry);
    manager.setCurrentObject(nullptr);

    // Looked up after creation, so the holder may be the new record itself, which may keep the id.
    // If another object holds 1234567, this one gets a generated id instead.
    const Objects* holder = manager.get_object_by_id(entry.id);
    if (validId(entry.id) && (!holder || holder == record)) record->set_id(entry.id);
    else record->generate_id(manager.objects_list);
    return record;
}

}  // namespace morvane
