#pragma once
// The record of one scene object (a sculptable mesh, a light, a displacement plane, a shadow
// box, an array, a metaball...): its scene node, own mesh and material instance, its transform
// as last committed, its per-vertex paint (colour with the mask in alpha, gloss, metalness,
// mirrored into the mesh's second uv set), the vertex neighbour table the brush engine walks,
// the settings of the special kinds, the handles of its object-list row and its undo track.
// Arrays handed to a record are checked against its mesh and refused when they do not fit.

#include "core/ChangedVertices.h"
#include "core/ObjectsManager.h"
#include "platform/base/Color.h"
#include "platform/base/Event.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Handle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

class BoundedImplicit;
class Component;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class Shader;
class Transform;
struct WorldMesh;

class ObjectsManager::Objects {
    struct Key {};

public:
    using MaterialType = ObjectsManager::MaterialType;
    using meshData = ObjectsManager::meshData;
    using OnChange = Event<bool>;

    /// Triangles around each vertex: per vertex up to six start indices into the triangle index
    /// array (3 x the triangle number), -1 in empty cells; a vertex of more than six triangles
    /// keeps the first six in triangle order.
    struct VerticesNeighbors {
        static constexpr int kColumns = 6;
        std::vector<std::array<int, kColumns>> indexs;
        std::vector<int> count;
    };

    /// Settings of a metaball object and the cache of its implicit surface.
    struct Metaball_params {
        using MeshToImplicit = std::function<std::shared_ptr<const BoundedImplicit>(const WorldMesh& mesh,
                                                                                    float cellSize, float maxOffset)>;

        /// The shape is subtracted from the other metaballs.
        bool negative = false;
        int sym = -1;
        /// The cached implicit, none until first built.
        std::shared_ptr<const BoundedImplicit> implicit;
        /// The world-space mesh the cached implicit was built from.
        std::shared_ptr<const WorldMesh> Dmesh;
        /// The record's private copy of its template mesh, in the object's own space.
        std::shared_ptr<Mesh> mesh;
        Vector3 last_pos;
        Vector3 last_scale;
        Vector3 last_rotation;

        /// Shared by every record; registered by the mesh operations.
        static inline MeshToImplicit meshToImplicitF;

        /// Compares the node's world position, local scale and world Euler angles with the last
        /// ones, stores the new ones in any case, and tells whether any component differs.
        bool trans_changed(const Transform& transform);
        /// Rebuilds the cached implicit when there is none, when `force` is set or when the
        /// transform changed. False when no builder is registered.
        bool generate_implicit(const Mesh& sourceMesh, const Transform& transform, float voxel_size, bool force);
    };

    struct Shadow_box_params {
        int resolution = 0;
    };

    /// Builds a record around an existing node, its mesh and its material instance. Colours,
    /// gloss and metalness default to white, 0.5 (0 for a displacement plane) and 0; given ones
    /// must have one entry per vertex, and the mesh's triangles must name its vertices. Returns
    /// nullptr (with the reason in `error`) when they do not.
    static std::unique_ptr<Objects> create(NodeHandle go_, std::shared_ptr<Mesh> mesh_, std::shared_ptr<Material> mat_,
                                           bool self_material, Vector3 scale, Vector3 position, Vector3 rot,
                                           std::optional<std::vector<Color>> colors_,
                                           std::optional<std::vector<float>> gloss,
                                           std::optional<std::vector<float>> metal, Object_type object_Type,
                                           std::string* error = nullptr);

    /// The work creation does on a mesh's arrays, done ahead and off the main thread (a project
    /// load does it on its reading thread, so that the frame creating a large object stays
    /// short). Made by prepare for one mesh and handed to ObjectsManager::CreatePreparedObject
    /// with that mesh.
    using Prepared = ObjectsManager::PreparedObject;
    /// Checks `mesh` and the arrays as create does, writes the colours, the gloss and metalness
    /// pairs and area-weighted normals into the mesh, and builds the neighbour table and the
    /// creation snapshot's arrays. Touches nothing but its arguments; none (with the reason in
    /// `error`) when the arrays do not fit.
    static std::optional<Prepared> prepare(Mesh& mesh, std::optional<std::vector<Color>> colors_,
                                           std::optional<std::vector<float>> gloss,
                                           std::optional<std::vector<float>> metal, Object_type object_Type,
                                           std::string* error = nullptr);
    /// create for a mesh that `prepared` was made for.
    static std::unique_ptr<Objects> create(NodeHandle go_, std::shared_ptr<Mesh> mesh_, std::shared_ptr<Material> mat_,
                                           bool self_material, Vector3 scale, Vector3 position, Vector3 rot,
                                           Prepared prepared, Object_type object_Type);

    /// `ready`: the mesh already holds the colours, gloss and metalness and its normals, and
    /// `prepared` the neighbour table (a Prepared made by prepare).
    Objects(Key, NodeHandle go_, std::shared_ptr<Mesh> mesh_, std::shared_ptr<Material> mat_, bool self_material,
            Vector3 scale, Vector3 position, Vector3 rot, Prepared prepared, bool ready, Object_type object_Type);
    Objects(const Objects&) = delete;
    Objects& operator=(const Objects&) = delete;
    ~Objects();

    // Fields, in the record's declaration order.
    int id = -1;
    Object_type object_type;
    Color keyColor = Color::white;
    std::array<Color, 6> cols{Color::red, Color::blue, Color::cyan, Color::green, Color::magenta, Color::yellow};
    bool deleted = false;
    NodeHandle node;
    NodeHandle mirror_node;
    /// -1 none, 0 x, 1 y, 2 z.
    int mirrorAxes = -1;
    /// Local scale, world position and world Euler angles (degrees) of the node as last committed.
    Vector3 scale;
    Vector3 position;
    Vector3 rotation;
    std::shared_ptr<Mesh> mesh;
    Handle<MeshRenderer> meshRenderer;
    int subdivisions = 0;
    /// Raised at every undo record and restore; the mesh is named with its decimal text.
    int mesh_id = 0;
    std::shared_ptr<Material> material;
    /// Material-kind changes through set_material(type) are ignored.
    bool self_material = false;
    int matcap_index = 0;
    Color matcap_tint = Color::white;
    float matcap_rotation = 0.0f;
    /// Visible; the node is shown only while the object is active and not deleted.
    bool active = true;
    /// Ticked in the object list.
    bool selected = false;
    VerticesNeighbors vertices_neighbors;
    /// The wireframe child's controller (topology objects).
    Handle<Component> objectWireframe;
    /// The light's display component (light objects).
    Handle<Component> objectLight_Directional;
    Handle<Light> light;
    /// 0 directional, 1 spot, 2 point.
    int light_type = 0;
    Color light_color = Color::white;
    float light_intencity = 1.0f;
    float light_spot_angle = 30.0f;
    /// 0 none, 1 hard, 2 soft.
    int light_shadows_type = 1;
    float light_shadow_strenght = 1.0f;
    float light_range = 10.0f;
    Metaball_params metaball_params;
    /// The object's row in the object list.
    NodeHandle button_container;
    NodeHandle button_root;
    NodeHandle button;
    Handle<Component> button_btn;
    Handle<Component> button_object_name;
    Handle<Component> button_btn_hide;
    Handle<Component> button_btn_selected;
    Handle<Component> button_btn_rename;
    Handle<Component> button_btn_delete;
    Handle<Component> button_btn_duplicate;
    Handle<Component> button_btn_more;
    /// Colours given at creation (the mesh's colours are the live copy); alpha is the mask.
    std::vector<Color> colors;
    /// Per-vertex gloss and metalness, 0..1. Replace the arrays rather than writing into them
    /// while they may be shared; update_gloss_metal refuses arrays of the wrong length.
    std::vector<float> glossiness;
    std::vector<float> metalness;
    std::optional<Shadow_box_params> shadow_box_params;
    OnChange onChange;
    MaterialType materialType = MaterialType::matcap;
    /// Displacement planes: true for the border vertices, which sculpting keeps still.
    std::vector<bool> locked_verts;
    /// (gloss, metalness) per vertex, also the mesh's second uv set.
    std::vector<Vector2> gloss_metal;
    /// The undo track, oldest first, and the snapshot matching the present state.
    std::vector<std::shared_ptr<meshData>> dataTrack;
    int dataTrackIndex = -1;
    /// The last restore was an undo.
    bool isUndo = false;

    // Identifier.
    /// Draws ids until one is not used in `objects`, then applies it with set_id.
    void generate_id(const ObjectList& objects);
    /// `lenght` random decimal digits, each 1 to 9.
    static int get_new_id(int lenght);
    /// Stores the id and writes "object_id" and "id_color" into the material.
    void set_id(int newId);
    /// The "id_color" of an id: from the digit pairs 1-2, 3-4 and 5-6, white when there are
    /// fewer than six digits.
    static Color idColor(int anId);

    // Material.
    void set_material(MaterialType type);
    void set_material(MaterialType type, std::shared_ptr<Shader> shader);

    // Paint and topology helpers.
    /// Packs glossiness and metalness into gloss_metal and the mesh's second uv set. Refused
    /// (false, logged) when their lengths do not match the vertex count.
    bool update_gloss_metal();
    void reset_gloss_metal();
    /// Takes a second uv set as the new gloss and metalness; refused when its length is wrong.
    bool gloss_metal_from_uv(std::span<const Vector2> uv2);
    void reset_colors();
    /// Rebuilds the neighbour table from the mesh, then map_edges. Refused (the table emptied)
    /// when a triangle names a vertex the mesh does not have.
    bool update_vertices_neighbors();
    void map_edges();
    /// Releases the links and destroys the node and the mirrored node.
    void dispose();

    // Undo (ObjectsUndo.cpp).
    /// Records one snapshot (kind 0 mesh, 1 transform, 2 creation) and registers it globally.
    /// `changed`, when given, promises that since the last recording or restore only those
    /// vertices changed (positions, colours, gloss, metalness) and the triangles and first uv
    /// set did not: only their pages are compared. Refused (false, logged) when the mesh or the
    /// paint arrays are inconsistent.
    bool newMeshData(int meshDataOrTransform, bool vertsOnly, std::string_view operation_name,
                     bool add_data_to_current_stack, const ChangedVertices* changed = nullptr);
    void Undo();
    void Redo();
    /// Restores the snapshot at dataTrackIndex: mesh, paint, subdivisions, transform, deleted.
    bool setData();
    bool canUndo() const { return dataTrackIndex > 0; }
    bool canRedo() const { return dataTrackIndex < int(dataTrack.size()) - 1; }
    /// Records a creation snapshot and makes it the only one of the track.
    void clearePreviousMeshData();

    /// Shows or hides the node and its mirrored copy.
    void setNodesVisible(bool visible);
    /// The node's name, empty without a node.
    std::string name() const;

private:
    /// Takes the prepared creation arrays for a first creation step while they still fit.
    std::shared_ptr<meshData> captureSnapshot(int kind, bool vertsOnly, const ChangedVertices* changed,
                                              std::string* error);
    /// A snapshot's arrays, sharing the pages equal to `base`'s; none (with the reason) when
    /// the mesh or the paint arrays are inconsistent.
    static std::shared_ptr<meshData> captureArrays(const Mesh& mesh, std::span<const float> glossiness,
                                                   std::span<const float> metalness, const meshData* base,
                                                   const ChangedVertices* changed, std::string* error);
    /// The creation snapshot's arrays made by prepare, taken by the first recording.
    std::shared_ptr<meshData> preparedCreation_;
};

struct ObjectsManager::PreparedObject {
    std::vector<Color> colors;
    std::vector<float> glossiness;
    std::vector<float> metalness;
    std::vector<Vector2> gloss_metal;
    Objects::VerticesNeighbors neighbors;
    /// The arrays of the creation undo step.
    std::shared_ptr<meshData> creation;
};

}  // namespace morvane
