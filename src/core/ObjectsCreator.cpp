/*
 * Builds new scene objects of several kinds: lights, arrays, empty objects, shadow boxes and
 * tubes. Each builder checks its manager, templates and services first, then prepares a node whose
 * renderer holds a mesh and its own material copy, and passes it through createFromNode to the
 * objects manager, which returns the record. Settings special to a kind are written into the
 * record afterwards, since it does not exist earlier, and hooks run last so that they see them. A
 * failed check logs its reason and gives nullptr, and a node made before the failure is destroyed.
 */
#include "core/ObjectsCreator.h"

#include "core/CallHook.h"
#include "core/GeneratorsServices.h"
#include "core/MeshOpsServices.h"
#include "core/Objects.h"
#include "core/RedrawRequest.h"
#include "core/meshExtension.h"
#include "kernel/TubeGenerator.h"
#include "platform/base/Log.h"
#include "platform/gfx/Light.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/NodeTemplate.h"

#include <array>
#include <string>

namespace morvane {
namespace {

using Objects = ObjectsManager::Objects;
using Type = ObjectsManager::Object_type;

constexpr Vector3 kLightPosition{0.0f, 5.0f, 0.0f};
constexpr float kWallSize = 8.0f;
constexpr int kTubeSides = 10;
constexpr int kTubePathPoints = 10;

// Typed as a record pointer, though the result is nullptr in every case, so that a builder can log
// and leave in one return statement.
Objects* refuse(const std::string& why) {
    Log::error("nothing created: " + why);
    return nullptr;
}

/// A copy of `source` at the scene root whose renderer draws an empty mesh with a copy of
/// `material`; none when the template has no renderer.
Node* instantiateWithEmptyMesh(const NodeTemplate& source, const Material& material) {
    Node& node = source.instantiate();
    auto* renderer = node.getComponent<MeshRenderer>();
    if (!renderer) {
        node.destroy();
        return nullptr;
    }
    // The object gets a material of its own; with the template's material shared, a change to one
    // object would show on the others.
    renderer->setMaterial(std::make_shared<Material>(material));
    renderer->setMesh(ObjectsCreator::new_empty_mesh());
    return &node;
}

/// Hands `node` to object creation; destroys it when creation refuses it.
Objects* createFromNode(Node& node, Type type, std::string_view name, bool selfMaterial = false,
                std::optional<std::vector<Color>> colors = std::nullopt) {
    Objects* record = ObjectsManager::dis->CreateNewObject(-1, &node, false, nullptr, type, std::move(colors), true,
                                                           name, selfMaterial, std::nullopt, std::nullopt);
    // After a nullptr the node is gone, so a caller must not touch it again.
    if (!record) node.destroy();
    return record;
}

}  // namespace

ObjectsCreator::ObjectsCreator() { instance = this; }

ObjectsCreator::~ObjectsCreator() {
    // A creator built later has already taken over the pointer; destroying the older one must
    // leave that registration in place.
    if (instance == this) instance = nullptr;
}

// Each call makes a separate mesh, so objects that start empty never share geometry.
std::shared_ptr<Mesh> ObjectsCreator::new_empty_mesh() {
    auto mesh = std::make_shared<Mesh>();
    mesh->recalculateNormals();
    mesh->recalculateBounds();
    return mesh;
}

// Copies one way, from the record's fields to the scene light, and does nothing while the record
// has no light. Call it again after changing those fields.
void ObjectsCreator::apply_light_settings(Objects& record) {
    Light* light = record.light.get();
    if (!light) return;
    static constexpr std::array<LightType, 3> types{LightType::Directional, LightType::Spot, LightType::Point};
    static constexpr std::array<LightShadows, 3> shadows{LightShadows::None, LightShadows::Hard, LightShadows::Soft};
    // An index outside 0..2 falls back to entry 0: a light_type of 5 gives a directional light, a
    // light_shadows_type of -1 gives no shadows.
    auto pick = [](const auto& table, int index) { return table[std::size_t(index >= 0 && index < 3 ? index : 0)]; };
    light->type = pick(types, record.light_type);
    light->shadows = pick(shadows, record.light_shadows_type);
    light->color = record.light_color;
    light->intensity = record.light_intencity;
    light->range = record.light_range;
    light->shadowStrength = record.light_shadow_strenght;
    light->spotAngle = record.light_spot_angle;
}

Objects* ObjectsCreator::create_new_light(int type) {
    if (type < 0 || type > 2) return refuse("no light type " + std::to_string(type));
    ObjectsManager* manager = ObjectsManager::dis;
    if (!manager || !template_light || !sculptMat) return refuse("the light template is not set up");
    Node* node = instantiateWithEmptyMesh(*template_light, *sculptMat);
    if (!node) return refuse("the light template has no mesh renderer");
    node->transform().setPosition(kLightPosition);
    const char* name = type == 2 ? "Point light" : type == 1 ? "Spot light" : "Directional light";
    Objects* record = createFromNode(*node, Type::light, name);
    if (!record) return nullptr;
    // The new record starts with light type 0, so the requested type must be stored before
    // apply_light_settings reads it.
    record->light_type = type;
    Node* lightChild = node->findChild("light");
    // Without a child named "light" the handle stays empty; the record is still returned, but
    // apply_light_settings then has nothing to write to.
    record->light = lightChild ? lightChild->getComponent<Light>() : nullptr;
    if (manager->hooks.lightDisplayLink) record->objectLight_Directional = manager->hooks.lightDisplayLink(*node, *record);
    // The template's light is directional; a spot or point light must shine as one.
    apply_light_settings(*record);
    callHook(manager->hooks.lightPanelUpdateUi, true);
    callHook(manager->hooks.lightUpdateVisual, *record);
    return record;
}

Objects* ObjectsCreator::create_new_array(int /*type*/) {
    if (!ObjectsManager::dis || !template_array || !sculptMat) return refuse("the array template is not set up");
    Node* node = instantiateWithEmptyMesh(*template_array, *sculptMat);
    if (!node) return refuse("the array template has no mesh renderer");
    node->transform().setPosition(Vector3::zero);
    return createFromNode(*node, Type::array, "Array");
}

// Needs no template: the node and its renderer are built here, with a copy of the sculpt material.
Objects* ObjectsCreator::create_empty_object() {
    if (!ObjectsManager::dis || !sculptMat) return refuse("no sculpt material is set");
    Node& node = Node::create("Empty");
    node.addComponent<MeshRenderer>(new_empty_mesh(), std::make_shared<Material>(*sculptMat));
    Objects* record = createFromNode(node, Type::topology, "Empty");
    RedrawRequest::render();
    return record;
}

Objects* ObjectsCreator::create_shadow_box(int resolution) {
    if (resolution < 2 || resolution > kMaxShadowBoxResolution)
        return refuse("shadow box resolution " + std::to_string(resolution) + " is outside 2.." +
                      std::to_string(kMaxShadowBoxResolution));
    const GeneratorsServices& generators = GeneratorsServices::instance();
    if (!ObjectsManager::dis || !template_shadow_box || !mat_shadow_box)
        return refuse("the shadow box template is not set up");
    if (!generators.planeMesh) return refuse("no plane mesh builder is registered");

    struct Wall {
        Quaternion rotation;
        Vector3 centre;
        Color colour;
    };
    // With a wall size of 8 the centres lie 8 / 2 = 4 units from the origin, along +z, -y and +x.
    const std::array<Wall, 3> walls{{
        {Quaternion::identity, {0.0f, 0.0f, kWallSize / 2}, Color::blue},
        {Quaternion::Euler(90.0f, 0.0f, 0.0f), {0.0f, -kWallSize / 2, 0.0f}, Color::green},
        {Quaternion::Euler(0.0f, 90.0f, 0.0f), {kWallSize / 2, 0.0f, 0.0f}, Color::red},
    }};
    // The walls are built before the template is instantiated, so a failing builder leaves no node
    // to clean up. This array owns them, while the combine instances below hold bare pointers, so
    // it must outlive combineMeshes.
    std::array<std::unique_ptr<Mesh>, 3> wallMeshes;
    for (std::size_t i = 0; i < walls.size(); ++i) {
        wallMeshes[i] = generators.planeMesh(kWallSize, kWallSize, resolution, resolution, walls[i].rotation,
                                             walls[i].centre, walls[i].colour);
        if (!wallMeshes[i]) return refuse("the plane mesh builder gave no wall");
    }

    Node& node = template_shadow_box->instantiate();
    auto* renderer = node.getComponent<MeshRenderer>();
    if (!renderer) {
        node.destroy();
        return refuse("the shadow box template has no mesh renderer");
    }
    std::array<CombineInstance, 3> instances;
    for (std::size_t i = 0; i < walls.size(); ++i)
        instances[i] = {wallMeshes[i].get(), node.transform().localToWorldMatrix()};
    auto combined = std::make_shared<Mesh>("Shadow box");
    meshExtension::setIndex(*combined);
    combined->clear();
    if (!combined->combineMeshes(instances)) {
        node.destroy();
        return refuse("the shadow box walls could not be combined");
    }
    renderer->setMaterial(std::make_shared<Material>(*mat_shadow_box));
    renderer->setMesh(combined);

    // Creation paints an object white when it gets no colours, so the walls' blue, green and red
    // are copied out of the combined mesh and passed along.
    std::vector<Color> colours(combined->colors().begin(), combined->colors().end());
    Objects* record = createFromNode(node, Type::shadow_box, "Shadow box", true, std::move(colours));
    if (!record) return nullptr;
    // Stored before the set-up hook runs, so the hook finds the resolution in the record too.
    record->shadow_box_params = Objects::Shadow_box_params{resolution};
    callHook(generators.shadowBoxSetUp, node, *record, resolution);
    return record;
}

// Sweeps a ten-sided section along a straight path, open but capped at both ends, and converts the
// result to a scene mesh. The node is made only once the mesh is ready, so the earlier returns
// have nothing to destroy.
Objects* ObjectsCreator::create_tube() {
    Log::info("tube start");
    ObjectsManager* manager = ObjectsManager::dis;
    if (!manager || !template_tube || !manager->sculptMat) return refuse("the tube template is not set up");
    const auto& toSceneMesh = MeshOpsServices::instance().DMeshToSceneMesh;
    if (!toSceneMesh) return refuse("no kernel mesh conversion is registered");
    const KernelResult<std::vector<Vector2d>> section = circlePolygon(1.0, kTubeSides);
    std::vector<Vector3d> path;
    // Ten points one unit apart give nine segments, from x = 0 to x = 9.
    for (int i = 0; i < kTubePathPoints; ++i) path.push_back({double(i), 0.0, 0.0});
    if (!section) return refuse("tube section: " + section.error().message);
    KernelResult<TubeMesh> tube = generateTube(path, *section, TubeSettings{.closedLoop = false, .capped = true});
    Log::info("tube m");
    if (!tube) return refuse("tube: " + tube.error().message);
    Log::info("tube mm");
    std::shared_ptr<Mesh> mesh = toSceneMesh(tube->mesh, false, true);
    if (!mesh) return refuse("the tube mesh could not be converted");
    mesh->recalculateBounds();
    mesh->recalculateNormals();
    Node* node = instantiateWithEmptyMesh(*template_tube, *manager->sculptMat);
    if (!node) return refuse("the tube template has no mesh renderer");
    // Replaces the empty mesh before creation, because the record is built around the mesh the
    // node has then. The renderer is known to exist: instantiateWithEmptyMesh returns no node
    // without one.
    node->getComponent<MeshRenderer>()->setMesh(mesh);
    node->setName("Tube");
    node->setActive(true);
    Objects* record = createFromNode(*node, Type::topology, "");
    Log::info("tube end");
    return record;
}

}  // namespace morvane
