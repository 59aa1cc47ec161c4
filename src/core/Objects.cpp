/*
 * Builds and maintains one scene object: paint arrays, identifier, material, neighbour table and
 * life cycle, plus its metaball cache. There are two ways to make one. The create that takes raw
 * arrays checks them and leaves uploads and tables to the constructor; prepare does that work on
 * the mesh beforehand, and the other create takes over the result. The vertex count is the common
 * measure, with one paint entry and one neighbour row per vertex, so a changed mesh needs
 * update_gloss_metal and update_vertices_neighbors again.
 */
#include "core/Objects.h"

#include "core/BoundedImplicit.h"
#include "core/RedrawRequest.h"
#include "core/meshData.h"
#include "platform/base/BackgroundRelease.h"
#include "platform/base/Log.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Random.h"
#include "platform/gfx/Light.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <climits>

namespace morvane {
namespace {

// Seven digits fit an int with room to spare, and idColor needs at least six to give a colour.
constexpr int kIdDigits = 7;

// Returns false so that a check can report and fail in one statement. Callers that return a
// pointer or an optional put their own empty value after a comma. A null error drops the text.
bool setReason(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

/// The triangles name existing vertices, three indices each.
bool checkTriangles(std::span<const std::uint32_t> triangles, std::size_t vertexCount, std::string* error) {
    if (triangles.size() % 3 != 0)
        return setReason(error, "triangle index count " + std::to_string(triangles.size()) + " is not a multiple of 3");
    // The neighbour table stores positions in the index list as int, so a longer list could not be
    // represented.
    if (triangles.size() > std::size_t(INT_MAX)) return setReason(error, "too many triangle indices");
    for (const std::uint32_t index : triangles)
        if (index >= vertexCount)
            return setReason(error, "triangle index " + std::to_string(index) + " names no vertex (" +
                                        std::to_string(vertexCount) + " vertices)");
    return true;
}

template <class T>
bool checkLength(const std::optional<std::vector<T>>& values, std::size_t vertexCount, std::string_view what,
                 std::string* error) {
    // A missing array passes, because takePaint fills it with defaults afterwards; only an array
    // of the wrong length is refused.
    if (!values || values->size() == vertexCount) return true;
    return setReason(error, std::string(what) + " has " + std::to_string(values->size()) + " entries for " +
                                std::to_string(vertexCount) + " vertices");
}

/// The colours, gloss and metalness fit the mesh; then the defaults fill in the missing ones.
bool takePaint(const Mesh& mesh, std::optional<std::vector<Color>>& colors, std::optional<std::vector<float>>& gloss,
               std::optional<std::vector<float>>& metal, ObjectsManager::Object_type type,
               ObjectsManager::Objects::Prepared& into, std::string* error) {
    // All checks come before the first move, so on failure the target is left untouched.
    if (mesh.topology() != MeshTopology::Triangles) return setReason(error, "the mesh is not made of triangles");
    const std::size_t n = mesh.vertexCount();
    if (!checkTriangles(mesh.indices(), n, error) || !checkLength(colors, n, "the colour array", error) ||
        !checkLength(gloss, n, "the gloss array", error) || !checkLength(metal, n, "the metalness array", error))
        return false;
    into.colors = colors ? std::move(*colors) : std::vector<Color>(n, Color::white);
    // Without a gloss array a vdm_plane starts at 0 and other types at 0.5.
    into.glossiness =
        gloss ? std::move(*gloss) : std::vector<float>(n, type == ObjectsManager::Object_type::vdm_plane ? 0.0f : 0.5f);
    into.metalness = metal ? std::move(*metal) : std::vector<float>(n, 0.0f);
    return true;
}

std::vector<Vector2> packGlossMetal(std::span<const float> glossiness, std::span<const float> metalness) {
    // Gloss goes into x and metalness into y, the order gloss_metal_from_uv reads back. The length
    // is taken from glossiness, so metalness must be at least as long.
    std::vector<Vector2> pairs(glossiness.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i] = {glossiness[i], metalness[i]};
    return pairs;
}

/// The table for triangles that name only vertices below `n`.
ObjectsManager::Objects::VerticesNeighbors neighborTable(std::span<const std::uint32_t> triangles, std::size_t n) {
    using Table = ObjectsManager::Objects::VerticesNeighbors;
    Table table;
    std::array<int, Table::kColumns> empty;
    // Unused columns hold -1, which no position in the index list can equal.
    empty.fill(-1);
    table.indexs.assign(n, empty);
    table.count.assign(n, 0);
    for (std::size_t t = 0; t < triangles.size(); t += 3)
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const std::uint32_t v = triangles[t + corner];
            int& filled = table.count[v];
            // Stores where the triangle starts in the index list, not its number. For the
            // triangles 0 1 2 and 0 2 3, vertex 0 gets the entries 0 and 3 and count 2, while
            // vertex 1 gets 0 and count 1. Once a row is full, further triangles are dropped and
            // the count stays at kColumns.
            if (filled < Table::kColumns) table.indexs[v][std::size_t(filled++)] = int(t);
        }
    return table;
}

}  // namespace

// Construction.

std::unique_ptr<ObjectsManager::Objects> ObjectsManager::Objects::create(
    NodeHandle go_, std::shared_ptr<Mesh> mesh_, std::shared_ptr<Material> mat_, bool self_material, Vector3 scale,
    Vector3 position, Vector3 rot, std::optional<std::vector<Color>> colors_, std::optional<std::vector<float>> gloss,
    std::optional<std::vector<float>> metal, Object_type object_Type, std::string* error) {
    if (!go_) return setReason(error, "the object has no node"), nullptr;
    if (!mesh_) return setReason(error, "the object has no mesh"), nullptr;
    if (!mat_) return setReason(error, "the object has no material"), nullptr;
    Prepared paint;
    if (!takePaint(*mesh_, colors_, gloss, metal, object_Type, paint, error)) return nullptr;
    return std::make_unique<Objects>(Key{}, std::move(go_), std::move(mesh_), std::move(mat_), self_material, scale,
                                     position, rot, std::move(paint), false, object_Type);
}

// Does the mesh-side work before any object exists: it writes colours, uv2 and normals into the
// mesh itself. The mesh handed to create later must therefore be this same one, with its vertices
// and triangles unchanged.
std::optional<ObjectsManager::Objects::Prepared> ObjectsManager::Objects::prepare(
    Mesh& mesh, std::optional<std::vector<Color>> colors_, std::optional<std::vector<float>> gloss,
    std::optional<std::vector<float>> metal, Object_type object_Type, std::string* error) {
    Prepared prepared;
    if (!takePaint(mesh, colors_, gloss, metal, object_Type, prepared, error)) return std::nullopt;
    mesh.markDynamic();
    mesh.setColors(prepared.colors);
    prepared.gloss_metal = packGlossMetal(prepared.glossiness, prepared.metalness);
    mesh.setUv2(prepared.gloss_metal);
    mesh.recalculateNormals();
    // takePaint has already checked that the indices are in range, which neighborTable needs
    // because it does not test them.
    prepared.neighbors = neighborTable(mesh.indices(), mesh.vertexCount());
    std::string reason;
    // Comes after the colours, uv2 and normals are set, so the capture is given the mesh in its
    // finished state.
    prepared.creation = captureArrays(mesh, prepared.glossiness, prepared.metalness, nullptr, nullptr, &reason);
    if (!prepared.creation) return setReason(error, std::move(reason)), std::nullopt;
    return prepared;
}

std::unique_ptr<ObjectsManager::Objects> ObjectsManager::Objects::create(NodeHandle go_, std::shared_ptr<Mesh> mesh_,
                                                                         std::shared_ptr<Material> mat_,
                                                                         bool self_material, Vector3 scale,
                                                                         Vector3 position, Vector3 rot,
                                                                         Prepared prepared, Object_type object_Type) {
    // Only the vertex count is compared. Prepared data from another mesh with the same count would
    // pass, so keeping the pair together is up to the caller.
    if (!go_ || !mesh_ || !mat_ || prepared.neighbors.count.size() != mesh_->vertexCount()) return nullptr;
    return std::make_unique<Objects>(Key{}, std::move(go_), std::move(mesh_), std::move(mat_), self_material, scale,
                                     position, rot, std::move(prepared), true, object_Type);
}

ObjectsManager::Objects::Objects(Key, NodeHandle go_, std::shared_ptr<Mesh> mesh_, std::shared_ptr<Material> mat_,
                                 bool self_material_, Vector3 scale_, Vector3 position_, Vector3 rot,
                                 Prepared prepared, bool ready, Object_type object_Type)
    : object_type(object_Type),
      node(std::move(go_)),
      scale(scale_),
      position(position_),
      rotation(rot),
      mesh(std::move(mesh_)),
      material(std::move(mat_)),
      self_material(self_material_),
      colors(std::move(prepared.colors)),
      glossiness(std::move(prepared.glossiness)),
      metalness(std::move(prepared.metalness)) {
    meshRenderer = node->getComponent<MeshRenderer>();
    mesh->markDynamic();
    // Does nothing to an object that brings its own material, since self_material is already set
    // by the initialiser list.
    set_material(MaterialType::matcap);
    // Prepared data is already on the mesh, so only the members are taken over and the material
    // keyword is set, as prepare has no material to set it on. Otherwise the uploads and the table
    // are done here.
    if (ready) {
        gloss_metal = std::move(prepared.gloss_metal);
        material->enableKeyword("texcoord2");
        vertices_neighbors = std::move(prepared.neighbors);
        preparedCreation_ = std::move(prepared.creation);
        map_edges();
    } else {
        mesh->setColors(colors);
        update_gloss_metal();
        update_vertices_neighbors();
    }
    RedrawRequest::render();
}

ObjectsManager::Objects::~Objects() {
    // Large arrays go to the background so that dropping a large scene does not stall a frame.
    BackgroundRelease::take(colors);
    BackgroundRelease::take(glossiness);
    BackgroundRelease::take(metalness);
    BackgroundRelease::take(gloss_metal);
    BackgroundRelease::take(vertices_neighbors.indexs);
    BackgroundRelease::take(vertices_neighbors.count);
}

// Identifier.

int ObjectsManager::Objects::get_new_id(int lenght) {
    int value = 0;
    // Each round shifts the value one decimal place and adds a new draw: 3, then 7, then 2 gives
    // 372.
    for (int i = 0; i < lenght; ++i) value = value * 10 + Random::shared().range(1, 10);
    return value;
}

// Draws again until no object in the list has the number. Null entries are skipped, and if this
// object is in the list its present id is ruled out too.
void ObjectsManager::Objects::generate_id(const ObjectList& objects) {
    int candidate = 0;
    do {
        candidate = get_new_id(kIdDigits);
    } while (std::any_of(objects.begin(), objects.end(),
                         [&](const std::unique_ptr<Objects>& other) { return other && other->id == candidate; }));
    set_id(candidate);
}

// Turns the first three digit pairs into red, green and blue. For 1234567 the pairs are 12, 34 and
// 56, which give 64, 108 and 152 out of 255. The seventh digit is not used, so ids that differ
// only there share a colour. Two digits give 40 to 238, which keeps channels away from both black
// and full brightness.
Color ObjectsManager::Objects::idColor(int anId) {
    const std::string text = NumberFormat::toString(anId);
    // Fewer than six characters cannot supply three pairs.
    if (text.size() <= 5) return Color::white;
    float channel[3];
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> pair = NumberFormat::parseInt(std::string_view(text).substr(std::size_t(i) * 2, 2));
        if (!pair) return Color::white;
        channel[i] = float(2 * *pair + 40) / 255.0f;
    }
    return {channel[0], channel[1], channel[2], 1.0f};
}

// The member and both material properties must stay in step, so change the id through here. The
// material must not be null, which rules out calls after dispose.
void ObjectsManager::Objects::set_id(int newId) {
    id = newId;
    material->setInt("object_id", id);
    material->setColor("id_color", idColor(id));
}

// Material.

void ObjectsManager::Objects::set_material(MaterialType type) {
    // Returns before materialType is recorded, so an object with its own material keeps its former
    // type.
    if (self_material) return;
    materialType = type;
    const ObjectsManager* manager = ObjectsManager::dis;
    // The type is already stored at this point, even though no shader can be fetched without a
    // manager.
    if (!manager) return;
    if (type != MaterialType::glass) {
        material->setShader(manager->GetShader(type));
        return;
    }
    if (!manager->material_glass) return;
    // Taking the glass properties would drop the object's own id and uv2 reading; put them back.
    material->copyPropertiesFromMaterial(*manager->material_glass);
    set_id(id);
    material->enableKeyword("texcoord2");
}

// Unlike the other overload, this one neither looks at self_material nor needs a manager: the
// given shader is set in any case.
void ObjectsManager::Objects::set_material(MaterialType type, std::shared_ptr<Shader> shader) {
    materialType = type;
    material->setShader(std::move(shader));
}

// Paint.

bool ObjectsManager::Objects::update_gloss_metal() {
    const std::size_t n = mesh->vertexCount();
    // Checked before anything is written, so on a mismatch the packed pairs and the mesh keep
    // their former values.
    if (glossiness.size() != n || metalness.size() != n) {
        Log::error("gloss and metalness of " + name() + " do not match its " + std::to_string(n) + " vertices");
        return false;
    }
    gloss_metal = packGlossMetal(glossiness, metalness);
    material->enableKeyword("texcoord2");
    mesh->setUv2(gloss_metal);
    return true;
}

void ObjectsManager::Objects::reset_gloss_metal() {
    // Both arrays are resized to the present vertex count, so the length check in
    // update_gloss_metal passes even after the mesh has changed size.
    glossiness.assign(mesh->vertexCount(), 0.5f);
    metalness.assign(mesh->vertexCount(), 0.0f);
    update_gloss_metal();
}

bool ObjectsManager::Objects::gloss_metal_from_uv(std::span<const Vector2> uv2) {
    if (uv2.size() != mesh->vertexCount()) {
        Log::error("gloss and metalness set of " + name() + " has " + std::to_string(uv2.size()) + " entries for " +
                   std::to_string(mesh->vertexCount()) + " vertices");
        return false;
    }
    // Keeps the packed pairs and the two separate arrays equal: a pair of 0.8 and 0.1 sets gloss
    // 0.8 and metalness 0.1. Changing only one side would let the next update_gloss_metal
    // overwrite the other.
    gloss_metal.assign(uv2.begin(), uv2.end());
    glossiness.resize(uv2.size());
    metalness.resize(uv2.size());
    for (std::size_t i = 0; i < uv2.size(); ++i) {
        glossiness[i] = uv2[i].x;
        metalness[i] = uv2[i].y;
    }
    mesh->setUv2(gloss_metal);
    return true;
}

void ObjectsManager::Objects::reset_colors() {
    const std::vector<Color> white(mesh->vertexCount(), Color::white);
    mesh->setColors(white);
}

// Topology.

bool ObjectsManager::Objects::update_vertices_neighbors() {
    const std::size_t n = mesh->vertexCount();
    const std::span<const std::uint32_t> triangles = mesh->indices();
    std::string error;
    const bool valid = mesh->topology() == MeshTopology::Triangles && checkTriangles(triangles, n, &error);
    if (valid) {
        vertices_neighbors = neighborTable(triangles, n);
    } else {
        Log::error("neighbour table of " + name() + " left empty: " + error);
        // An empty triangle list still makes n rows with count 0, so code that looks up a vertex
        // finds a row with no neighbours.
        vertices_neighbors = neighborTable({}, n);
    }
    map_edges();
    return valid;
}

// Finds the rim of a vdm_plane by how few triangles meet at a vertex, and locks it. Other object
// types return at once with locked_verts unchanged.
void ObjectsManager::Objects::map_edges() {
    if (object_type != Object_type::vdm_plane) return;
    const std::size_t n = mesh->vertexCount();
    const std::span<const std::uint32_t> triangles = mesh->indices();
    // Each corner counts once per edge through it: twice the triangles that use the vertex.
    std::vector<int> edgeCount(n, 0);
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        // Needed because update_vertices_neighbors also calls this after its own check has failed,
        // when indices may be out of range. The loop bound likewise skips an incomplete last
        // triangle.
        const bool inside = triangles[t] < n && triangles[t + 1] < n && triangles[t + 2] < n;
        if (!inside) continue;
        for (std::size_t corner = 0; corner < 3; ++corner) edgeCount[triangles[t + corner]] += 2;
    }
    locked_verts.assign(n, false);
    // The limit of 6 means three triangles or fewer. In a regular grid an inner vertex has six
    // triangles and counts 12, a side vertex has three and counts 6, and a corner has one or two.
    // A vertex without triangles counts 0 and is locked as well.
    for (std::size_t v = 0; v < n; ++v) locked_verts[v] = edgeCount[v] <= 6;
}

// Life cycle.

void ObjectsManager::Objects::dispose() {
    vertices_neighbors = {};
    meshRenderer.reset();
    material.reset();
    light.reset();
    objectLight_Directional.reset();
    objectWireframe.reset();
    for (NodeHandle* row : {&button_container, &button_root, &button}) row->reset();
    for (Handle<Component>* row : {&button_btn, &button_object_name, &button_btn_hide, &button_btn_selected,
                                   &button_btn_rename, &button_btn_delete, &button_btn_duplicate, &button_btn_more})
        row->reset();
    glossiness = {};
    metalness = {};
    // Destroyed before the handles are reset, as the handle is the way to reach the node.
    if (node) node->destroy();
    if (mirror_node) mirror_node->destroy();
    node.reset();
    mirror_node.reset();
}

void ObjectsManager::Objects::setNodesVisible(bool visible) {
    if (node) node->setActive(visible);
    if (mirror_node) mirror_node->setActive(visible);
}

// Gives an empty name once dispose has dropped the node, so log lines can still be built.
std::string ObjectsManager::Objects::name() const { return node ? node->name() : std::string(); }

// Metaball cache.

bool ObjectsManager::Objects::Metaball_params::trans_changed(const Transform& transform) {
    const Vector3 pos = transform.position();
    const Vector3 localScale = transform.localScale();
    const Vector3 euler = transform.eulerAngles();
    const bool changed = pos != last_pos || localScale != last_scale || euler != last_rotation;
    last_pos = pos;
    last_scale = localScale;
    last_rotation = euler;
    return changed;
}

bool ObjectsManager::Objects::Metaball_params::generate_implicit(const Mesh& sourceMesh, const Transform& transform,
                                                                 float voxel_size, bool force) {
    if (Dmesh) {
        // Called on its own line rather than inside the condition, so that a forced rebuild
        // records the transform too.
        const bool moved = trans_changed(transform);
        if (!moved && !force) return true;
    }
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(voxel_size > 0.0f)) {
        Log::error("metaball voxel size must be above 0");
        return false;
    }
    if (!meshToImplicitF) {
        Log::error("no metaball implicit builder is registered");
        return false;
    }
    auto world = std::make_shared<WorldMesh>();
    world->vertices.reserve(sourceMesh.vertexCount());
    // The vertices are stored in world space, which is why a moved, turned or scaled object needs
    // a new build even when its mesh is the same.
    for (const Vector3& v : sourceMesh.vertices()) world->vertices.push_back(transform.TransformPoint(v));
    world->normals.assign(sourceMesh.normals().begin(), sourceMesh.normals().end());
    world->triangles.assign(sourceMesh.indices().begin(), sourceMesh.indices().end());
    implicit = meshToImplicitF(*world, voxel_size, 0.0f);
    Dmesh = std::move(world);
    Log::info("generate_implicit");
    return implicit != nullptr;
}

}  // namespace morvane
