#pragma once
// The single scene object manager. It owns the object records (ObjectsManager::Objects), knows
// the current object and makes an object current through one fixed chain (render layers, the
// shader-wide current-object id, then every panel that depends on it), switches between the
// global and the per-object materials, clears the scene, looks objects up and announces every
// change of the list through its objects-updated event. It also holds the global undo history
// (ObjectsManagerUndo.cpp). Main thread only.

#include "platform/base/Color.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

class Material;
class Mesh;
class Node;
class NodeTemplate;
class Shader;
class Texture;

class ObjectsManager : public Component {
public:
    enum class Object_type : std::int32_t {
        topology = 0,
        light = 1,
        hair = 2,
        particles = 3,
        vdm_plane = 4,
        shadow_box = 5,
        array = 6,
        metaball = 7,
    };
    /// Also reachable as ObjectsManager::Objects::MaterialType.
    enum class MaterialType : std::int32_t { matcap = 0, standard = 1, id_color = 2, glass = 3 };

    /// Capability row of one kind: which groups of the transform panel and gizmo apply and which
    /// tabs of the object menu it shows.
    struct Object_type_detail {
        ObjectsManager::Object_type Object_type = ObjectsManager::Object_type::topology;
        std::shared_ptr<Texture> icon;
        bool movable = true;
        bool scalebale = true;
        bool rotatable = true;
        bool has_mesh = false;
        bool has_vdm = false;
        bool has_light = false;
        bool has_transform = false;
        bool has_deformation = false;
        bool has_array = false;
        bool has_metaball = false;
    };

    class Objects;
    /// One undo snapshot of a record; also reachable as ObjectsManager::Objects::meshData.
    struct meshData;
    /// A record's arrays worked out ahead; also reachable as ObjectsManager::Objects::Prepared.
    struct PreparedObject;
    struct GlobalMeshData;
    using ObjectList = std::vector<std::unique_ptr<Objects>>;
    using OnObjectsUpdated = Event<const ObjectList&>;

    /// Tab states of the object menu, in its tab order: mesh, displacement, light, array,
    /// metaball, transform, deformation.
    using ObjectMenuTabs = std::array<bool, 7>;

    /// What the manager and its records call in the panels, viewport and settings above core
    /// (the sculpting engine and the mesh operations have SculptingServices and
    /// MeshOpsServices). Each owner fills in its entries once at start-up; an entry left empty
    /// is skipped, so core runs (and is tested) before those subsystems exist.
    struct Hooks {
        // Axis-handle gizmo.
        std::function<void()> gizmosSetGismos;       // re-target the gizmo at the new current object
        std::function<void()> gizmosUpdateGizmos;    // refresh its handles
        std::function<void()> gizmosPositionGizmos;  // move it to the current object

        // App shell.
        std::function<void()> shellUpdateInfo;  // vertex, triangle and name read-out

        // Matcap picker.
        std::function<void(int matcapIndex)> matSelectionSetCurrentMat;
        std::function<void()> matSelectionUpdateLayout;
        std::function<void(int materialType)> matSelectionSaveMaterialType;  // writes the preference

        // Live mirrored copies.
        std::function<void()> mirrorSetUp;
        std::function<void()> mirrorUpdateSelected;
        std::function<void()> mirrorPlaceCurrent;  // reposition the current object's mirrored copy

        // Object list.
        std::function<void(Objects& record)> objectListBuildButton;  // a row for a new object
        std::function<void()> objectListUpdateAllButtons;  // refresh every row
        std::function<void()> objectListRowsChanged;       // a row was destroyed: re-read the rows
        std::function<void(Objects& record)> objectListUpdateButton;  // refresh one row
        std::function<void()> objectListRefreshLayout;     // re-run the list panel's layout

        // Object creation: item 1 of the placement button group is selected (new primitives
        // stand at the `axis` marker, not at the origin).
        std::function<bool()> createPositionAtAxis;
        // Wireframe overlay: adds the controller to a new sculptable object's wireframe child
        // and returns it.
        std::function<Component*(Node& wireframe, Objects& record)> wireframeAddController;
        // Matcap list: the picture of an entry, none when there is none.
        std::function<std::shared_ptr<Texture>(int matcapIndex)> matcapTexture;
        // Matcap picker: select the matcap of a duplicated object.
        std::function<void(int matcapIndex)> matSelectionSelectMat;
        // Live mirrored copies: mirror the current object (1 x, 2 y, 3 z).
        std::function<void(int axis)> mirrorMirrorObject;

        // Light objects: link a new light node's display component to its record (returned),
        // refresh the light panel, refresh a light's guides.
        std::function<Component*(Node& lightNode, Objects& record)> lightDisplayLink;
        std::function<void(bool update_groups)> lightPanelUpdateUi;
        std::function<void(Objects& record)> lightUpdateVisual;

        // Top bar and object menu.
        std::function<void(bool visible)> topBarShowObjectButton;
        std::function<void()> topBarRefreshLayout;
        std::function<void(const ObjectMenuTabs& tabs, const std::shared_ptr<Texture>& icon)> objectMenuSetTabs;
        std::function<void()> objectMenuOpen;

        // Scene info: saved / unsaved mark of the project.
        std::function<void(bool saved)> sceneInfoSetSaved;

        // Primitive picker, asked once at the manager's first frame.
        std::function<void(int index)> primitiveManagerLoadPrims;

        // Object creation: the default object of a new scene.
        std::function<void()> createDefaultObject;

        // Settings: the undo limit (read whenever it is needed) and the empty-scene switch.
        std::function<int()> undoLimit;
        std::function<bool()> emptySceneOn;

        // Called after every per-object undo and redo step.
        std::function<void()> actionTaken;
    };

    /// How the undo and redo buttons should look.
    struct UndoButtons {
        std::string undoCount = "0";
        std::string redoCount = "0";
        bool undoEnabled = false;
        bool redoEnabled = false;
        /// White, alpha 1 when enabled and 0.2 when not.
        Color undoIcon{1, 1, 1, 0.2f};
        Color redoIcon{1, 1, 1, 0.2f};
    };

    /// The single instance: set by the constructor and again at the first frame.
    static inline ObjectsManager* dis = nullptr;
    /// While set, notifyOthers does nothing (project loading creating many objects).
    static inline bool dontNotifyOthers = false;
    /// 1 flat shading, 0 smooth.
    static inline int currentShading = 0;
    static inline bool wireframe_on = false;

    /// The undo limit when no setting is registered, and its floor.
    static constexpr int kDefaultUndoLimit = 12;

    ObjectsManager();
    ~ObjectsManager() override;

    Hooks hooks;
    OnObjectsUpdated onObjectsUpdated;
    /// Raised by clearALl: the scene is emptied for a new one (what belongs to the old scene
    /// outside the object list goes too).
    Event<> onSceneCleared;
    /// State of the global-material switch: every object uses the global material kind and matcap.
    bool toggle_use_global_material = false;
    MaterialType global_material_type = MaterialType::matcap;
    int global_material_matcap_index = 0;
    std::shared_ptr<Shader> shader_matcap;
    std::shared_ptr<Shader> shader_standard;
    std::shared_ptr<Shader> shader_matcap_id_color;
    /// Source of the glass material kind.
    std::shared_ptr<Material> material_glass;
    /// One row per kind; every kind that can occur has one.
    std::vector<Object_type_detail> Object_Type_Details = defaultTypeDetails();
    NodeHandle currentObject_node;
    Objects* currentObject = nullptr;
    /// Every object of the scene, deleted ones included, in creation order.
    ObjectList objects_list;
    /// Icosphere radius of the built-in primitives.
    float radius = 1.0f;
    /// The material new sculptable objects copy, and the material of wireframe children.
    std::shared_ptr<Material> sculptMat;
    std::shared_ptr<Material> material_wireframe;
    /// Parent of every object node.
    NodeHandle ObjectsHolder;
    /// While set, each creation joins the current undo step.
    bool add_data_to_current_stack_ = false;
    /// The placement marker for new primitives.
    NodeHandle axis;
    /// The pivot marker added under each new sculptable object.
    std::shared_ptr<const NodeTemplate> template_pivot;
    bool show_pivots = false;
    /// The selection flash: its material and colour (the alpha is animated).
    std::shared_ptr<Material> highlight_material;
    Color highligh_color{1.0f, 1.0f, 1.0f, 1.0f};

    // Undo history (ObjectsManagerUndo.cpp; the step type is in GlobalMeshData.h): steps oldest
    // first, and the last applied one.
    std::vector<GlobalMeshData> globalMeshData;
    int currentDataIndex = -1;
    UndoButtons undoButtons;
    Event<const UndoButtons&> onUndoButtonsChanged;

    // Selection and lookup.
    /// Makes `Object` current (nullptr: none). `prepare` and `scroll` have no effect; `undoredo`
    /// also refreshes the undo buttons.
    void setCurrentObject(Objects* Object, bool prepare = false, bool scroll = false, bool undoredo = false);
    Objects* get_object_by_id(int id) const;
    /// By the instance id of the record's node.
    Objects* findObjectById(int instanceId) const;
    const Object_type_detail* getTypeDetail(Object_type type) const;
    ListenerId addOnObjectsUpdated(OnObjectsUpdated::Listener action);
    void notifyOthers();

    // Object creation (ObjectsManagerCreate.cpp).
    /// Every object enters the scene here. Either `index` names a built-in shape (0-2
    /// icospheres of levels 4, 3 and 6, 3 plane, 4 cube, 5 torus, 6 a copy of `customMesh`, 7
    /// and above the stored mesh of that primitive list entry) or `obj` is a node that already
    /// carries a mesh renderer with its own mesh and material (then `index` is not used). The
    /// record is registered with one creation undo step (joining the current step while
    /// add_data_to_current_stack_ is set) and gets its list row. Returns none, creating
    /// nothing, for an index outside the primitive list, a negative index without a node, an
    /// index whose mesh or builder is missing, or a node or arrays the record refuses; a
    /// refused `obj` is left where it was, still the caller's. `currentMat` has no effect.
    Objects* CreateNewObject(int index, Node* obj = nullptr, bool currentMat = false, const Mesh* customMesh = nullptr,
                             Object_type object_Type = Object_type::topology,
                             std::optional<std::vector<Color>> colors_ = std::nullopt, bool set_as_selected = true,
                             std::string_view custom_name = {}, bool self_material = false,
                             std::optional<std::vector<float>> glossiness = std::nullopt,
                             std::optional<std::vector<float>> metalness = std::nullopt);
    /// CreateNewObject (index -1, not selected, no own material) for a node whose mesh the
    /// arrays were prepared for (Objects::prepare): nothing is worked out again from the mesh.
    /// None when the node has no mesh and material or the arrays do not fit its mesh.
    Objects* CreatePreparedObject(Node& obj, PreparedObject prepared, Object_type object_Type,
                                  std::string_view custom_name);
    // Object creation's last steps: id, render layer, list entry, creation undo step, list row,
    // selection and the objects-updated event. Returns the record, now owned by the list.
    Objects& registerNewObject(std::unique_ptr<Objects> record, bool set_as_selected);

    // Object list commands (ObjectsManagerCommands.cpp). Each ends with the rows refreshed
    // and, where the scene changed, an undo step and a redraw request.
    /// Makes the row's object current and flashes it.
    void clickedObjBtn(Objects& Object);
    /// The eye button: no undo step.
    void toggleShowHideObject(Objects& Object);
    /// The tick for multi-object commands.
    void toggleSelectedObject(Objects& Object);
    /// Asks for a new name through the native one-value dialog (placeholder "Name of the
    /// Object"); the answer goes to applyName while the object exists, a dismissal does nothing.
    void renameObject(Objects& Object);
    /// Any text, also an empty one; no undo step, the project is marked unsaved.
    void applyName(std::string n, Objects& Object);
    /// A copy of a sculptable or light object, current and named by find_name; none (with a
    /// toast) for the other kinds.
    Objects* duplicateObject(Objects& Object);
    /// Hides the object and marks it deleted, with one undo step; it stays current if it was.
    void deleteObject(Objects& Object);
    /// The row's pop-up menu: 0 rename, 1 duplicate, 2 delete; `id` is the node's instance id.
    void objectOptions(int id, int op);
    void actionObject(Objects& obj, int action);
    /// 0 select all, 1 deselect all, 2 show all, 3 hide all.
    void objects_menu_more_clicked(int index);
    void toggle_select_all(bool on);
    void toggle_visible_all(bool on);
    /// Deletes the ticked objects as one undo step; a toast when none is ticked.
    void delete_selected_objects();
    void deleteMultiObjects(std::span<Objects* const> records, bool add_to_current_stack);
    void deleteObjectGizmo();
    void duplicateObjectGizmo();
    /// `name` + " (n)" with the smallest n from 1 that no object's name uses.
    std::string find_name(std::string_view name) const;
    /// The selection flash on a sculptable object: its mesh drawn once more per frame in the
    /// highlight material, fading out over 0.4 s.
    void highligh_object(Objects& obj);

    // Menus and materials.
    void update_top_bar();
    void update_menu();
    void show_menu_object();
    void use_global_material(bool on);
    /// Material kind buttons; an index outside the kinds is refused.
    void change_material(int index);
    std::shared_ptr<Shader> GetShader(MaterialType materialType) const;
    /// `itemsSelected`: the selection of the shading button group's items.
    void changeShading(std::span<const bool> itemsSelected);
    void wireframe_toggled(bool isOn);
    void set_show_pivots(bool on);
    void subdevideMesh();
    /// `str` with every occurrence of `str_` removed, repeatedly, until none is left.
    static std::string ReplaceAll(std::string_view str, std::string_view str_);

    // Scene.
    /// Destroys a record for good: its row, nodes and material, and every reference the undo
    /// history holds to it.
    void destroy_object(Objects* Object);
    void clearALl(bool createObj);

    // Undo history.
    /// Registers snapshots (parallel to `records`: entry i was taken of record i) as one new
    /// global step, or merges them into the current one.
    void addData(std::span<const std::shared_ptr<meshData>> meshDatas, std::span<Objects* const> records,
                 Objects* new_selection, Objects* old_selection, bool add_data_to_current_stack);
    /// -1 undo one step, 1 redo one step, 0 only refresh the undo and redo buttons.
    void undoRedo(int state);
    void updateUndoBtns();
    void clear_history();
    /// The scene as it stands is saved: undo or redo coming back to this point marks it saved
    /// again, anything else unsaved.
    void markSavedHere();
    /// A change the history does not hold (a rename): no point of the history is saved any more.
    void forgetSavedState();
    /// Undo and redo stand where the scene was last saved.
    bool atSavedState() const;
    void clearMeshDatas();
    /// The undo limit now in force (never below 12).
    int undoLimit() const;
    /// Bytes of the distinct snapshot pages the undo history holds (shared pages count once).
    std::size_t snapshotBytes() const;

    /// The capability rows of every kind.
    static std::vector<Object_type_detail> defaultTypeDetails();

protected:
    void start() override;

private:
    friend class Objects;
    /// CreateNewObject's steps once the record is made: name, holder, pose, wireframe child,
    /// pivot marker, shader and matcap, then registerNewObject.
    Objects& adoptRecord(Node& node, std::unique_ptr<Objects> record, std::string_view custom_name,
                         bool set_as_selected);
    void undoStep();
    void redoStep();
    void undoRedoTail();
    void dropRedoTail();
    void trimToLimit();
    void forgetInHistory(const Objects* record);
    /// The serial of the last applied step; before every step kept, that of the last one trimmed
    /// away (0 at the start).
    std::uint64_t positionSerial() const;
    void applyMaterialShaders(bool useGlobal);
    std::uint64_t nextStepSerial_ = 1;
    std::uint64_t trimmedSerial_ = 0;
    /// Where the scene was saved; none when no point of the history is.
    std::optional<std::uint64_t> savedSerial_ = 0;
};

}  // namespace morvane
