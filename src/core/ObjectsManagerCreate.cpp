// Object creation: a built-in shape (or the caller's node) becomes a scene object with its
// record, wireframe child, pivot marker, creation undo step and list row.

#include "core/ObjectsManager.h"

#include "core/CallHook.h"
#include "core/GeneratorsServices.h"
#include "core/Objects.h"
#include "core/SceneLayers.h"
#include "platform/base/Log.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/NodeTemplate.h"

#include <array>

namespace morvane {
namespace {

/// Index of the custom mesh; the built-in shapes come before it, stored meshes after it.
constexpr int kCustomMeshIndex = 6;
constexpr float kPlaneSize = 8.0f;
constexpr int kPlaneVertices = 10;
constexpr float kCubeSize = 4.0f;
constexpr float kTorusRadius = 3.0f;
// Looked up by built-in index 0 to 2, so index 1 gets 3 and index 2 gets 6. The order follows the
// shape table, not the size of the value, and an index added to the sphere case needs an entry
// here.
constexpr std::array<int, 3> kSphereLevels{4, 3, 6};

// Logs the reason and returns null, so a node builder can refuse in one return statement. Callers
// that return another pointer type have to add their own null.
Node* refuse(const std::string& why) {
    Log::error("nothing created: " + why);
    return nullptr;
}

/// The node of built-in index `index` (placed at `p` for the shapes 0 to 5) with its name from
/// the table; none when the index or what it needs is missing.
Node* buildIndexedNode(const ObjectsManager& manager, int index, const Mesh* customMesh, Vector3 p) {
    const GeneratorsServices& generators = GeneratorsServices::instance();
    // Without a registered table the span is empty, so the range check below refuses whatever
    // index comes in.
    const std::span<const GeneratorsServices::prim> prims =
        generators.prims ? generators.prims() : std::span<const GeneratorsServices::prim>();
    // The sign is tested before the index is cast to an unsigned type, where -1 would turn into a
    // huge number.
    if (index < 0 || index >= int(prims.size()))
        return refuse("no primitive " + std::to_string(index) + " (the list has " + std::to_string(prims.size()) +
                      " entries)");
    if (!manager.sculptMat) return refuse("no sculpt material is set");
    const Material& material = *manager.sculptMat;
    const Color& white = Color::white;
    auto missing = [](const char* builder) { return refuse(std::string("no ") + builder + " builder is registered"); };

    Node* node = nullptr;
    std::string name = prims[std::size_t(index)].name;
    switch (index) {
        case 0:
        case 1:
        case 2:
            if (!generators.icoSphere) return missing("icosphere");
            node = &generators.icoSphere(p, kSphereLevels[std::size_t(index)], manager.radius, material, white);
            break;
        case 3:
            if (!generators.plane) return missing("plane");
            node = &generators.plane(p, kPlaneSize, kPlaneSize, kPlaneVertices, kPlaneVertices, material, white);
            break;
        case 4:
            if (!generators.cube) return missing("cube");
            node = &generators.cube(p, kCubeSize, material, white);
            break;
        case 5:
            if (!generators.torus) return missing("torus");
            node = &generators.torus(p, kTorusRadius, material, white);
            break;
        default: {
            // Index 6 takes the caller's mesh, while 7 and up take the mesh stored in their table
            // entry. Index 6 still needs an entry: with a table of six, it is refused by the range
            // check even when a custom mesh is given.
            const Mesh* source = index == kCustomMeshIndex ? customMesh : prims[std::size_t(index)].meshFilter.get();
            if (!source) return refuse("primitive " + std::to_string(index) + " has no mesh");
            if (!generators.baseMesh) return missing("base mesh");
            // This builder takes no position, so unlike the shapes 0 to 5 these nodes are not
            // placed at p here.
            node = &generators.baseMesh(*source, material, white);
            // Replaces the table's name, which is used for the other indices.
            if (index == kCustomMeshIndex) name = "Extracted";
            break;
        }
    }
    node->setName(std::move(name));
    return node;
}

/// The node's renderer when it has a mesh and a material to build a record on.
MeshRenderer* usableRenderer(Node& node) {
    // The whole chain of tests is the condition, so a renderer lacking its mesh or its material
    // counts as none. Records are therefore built on non-null pointers.
    MeshRenderer* renderer = node.getComponent<MeshRenderer>();
    return renderer && renderer->mesh() && renderer->material() ? renderer : nullptr;
}

std::string noRenderer(const Node& node) {
    return "the node " + node.name() + " has no mesh renderer with a mesh and a material";
}

}  // namespace

// Works in two ways: with a node given, the index and the custom mesh are ignored; without one, a
// node is built from the index. The record is created and checked before the node is renamed,
// moved under the holder or registered.
ObjectsManager::Objects* ObjectsManager::CreateNewObject(int index, Node* obj, bool /*currentMat*/,
                                                         const Mesh* customMesh, Object_type object_Type,
                                                         std::optional<std::vector<Color>> colors_,
                                                         bool set_as_selected, std::string_view custom_name,
                                                         bool self_material, std::optional<std::vector<float>> glossiness,
                                                         std::optional<std::vector<float>> metalness) {
    // New shapes go to the axis node when the hook exists, says yes and the axis is set; otherwise
    // they go to the origin. A node passed in keeps its own place.
    const bool atAxis = hooks.createPositionAtAxis && hooks.createPositionAtAxis() && axis;
    const Vector3 p = atAxis ? axis->transform().position() : Vector3::zero;
    Node* node = obj ? obj : buildIndexedNode(*this, index, customMesh, p);
    // No message is needed, because buildIndexedNode has already logged why it refused.
    if (!node) return nullptr;
    auto giveUp = [&](const std::string& why) -> Objects* {
        // A node built here is destroyed on failure, but one passed in still belongs to the
        // caller, who has to clean it up.
        if (!obj) node->destroy();
        refuse(why);
        return nullptr;
    };

    MeshRenderer* renderer = usableRenderer(*node);
    if (!renderer) return giveUp(noRenderer(*node));
    // The record checks the mesh and the arrays before anything changes; the pose it is built
    // with is taken again below, once the node sits under the holder.
    std::string error;
    std::unique_ptr<Objects> record = Objects::create(
        node, renderer->mesh(), renderer->material(), self_material, node->transform().localScale(),
        node->transform().position(), node->transform().eulerAngles(), std::move(colors_), std::move(glossiness),
        std::move(metalness), object_Type, &error);
    if (!record) return giveUp(error);
    // Replaces whatever normals the mesh came with, so those copied by duplicateObject do not
    // survive. CreatePreparedObject leaves the normals as they are.
    record->mesh->recalculateNormals();
    return &adoptRecord(*node, std::move(record), custom_name, set_as_selected);
}

// The variant for arrays worked out beforehand: it takes an existing node, does not select the
// result and, on failure, leaves the node to the caller.
ObjectsManager::Objects* ObjectsManager::CreatePreparedObject(Node& obj, Objects::Prepared prepared,
                                                              Object_type object_Type, std::string_view custom_name) {
    MeshRenderer* renderer = usableRenderer(obj);
    // The comma runs refuse for its log line and then yields a null that converts to the record
    // pointer; refuse itself returns a node pointer.
    if (!renderer) return refuse(noRenderer(obj)), nullptr;
    std::unique_ptr<Objects> record = Objects::create(
        &obj, renderer->mesh(), renderer->material(), false, obj.transform().localScale(), obj.transform().position(),
        obj.transform().eulerAngles(), std::move(prepared), object_Type);
    if (!record) return refuse("the prepared arrays do not fit the mesh of " + obj.name()), nullptr;
    return &adoptRecord(obj, std::move(record), custom_name, false);
}

// The shared last part of both creation paths. It takes over the record and has no failure result,
// so the checks must be done before it is called.
ObjectsManager::Objects& ObjectsManager::adoptRecord(Node& adopted, std::unique_ptr<Objects> record,
                                                     std::string_view custom_name, bool set_as_selected) {
    Node* const node = &adopted;
    const Object_type object_Type = record->object_type;
    if (!custom_name.empty()) node->setName(std::string(custom_name));
    if (ObjectsHolder) node->setParent(ObjectsHolder.get(), false);
    // Moving under the holder can change the pose, so it is read back from the node. Snapshots
    // copy these three values and setData writes them to the node; stale ones would make the
    // object jump on undo.
    record->position = node->transform().position();
    record->scale = node->transform().localScale();
    record->rotation = node->transform().eulerAngles();

    // Topology objects alone get a wireframe child and a pivot marker; lights and other types skip
    // both.
    if (object_Type == Object_type::topology) {
        Node& wireframe = Node::create("wireframe", node);
        wireframe.setLayer(SceneLayers::kOtherWireframes);
        wireframe.transform().setLocalScale(Vector3::one);
        MeshRenderer& wireframeRenderer =
            wireframe.addComponent<MeshRenderer>(std::make_shared<Mesh>("wireframe"), material_wireframe);
        Component* controller =
            hooks.wireframeAddController ? hooks.wireframeAddController(wireframe, *record) : nullptr;
        // Without the overlay the child's renderer stands in, so selection still moves its layer.
        record->objectWireframe = controller ? controller : &wireframeRenderer;
        // The pivot sits at the node's local origin and moves along with it. It is switched on
        // explicitly, whatever state the template was in.
        if (template_pivot) {
            Node& pivot = template_pivot->instantiate(node);
            pivot.transform().setLocalPosition(Vector3::zero);
            pivot.setActive(true);
        }
    }
    // Other types, lights among them, keep the material as it was given to the record.
    if (object_Type == Object_type::topology || object_Type == Object_type::vdm_plane) {
        // The global type wins while the global material is switched on; otherwise the record's
        // own type picks the shader. If the hook below gives no texture, the material keeps the
        // one it has.
        record->material->setShader(GetShader(toggle_use_global_material ? global_material_type : record->materialType));
        if (hooks.matcapTexture)
            if (std::shared_ptr<Texture> matcap = hooks.matcapTexture(record->matcap_index))
                record->material->setTexture("_MatCap", std::move(matcap));
    }
    // Comes last, so registration sees a record whose pose, wireframe and material are already in
    // place.
    return registerNewObject(std::move(record), set_as_selected);
}

}  // namespace morvane
