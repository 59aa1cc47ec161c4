#pragma once
// VoxelBoolean (single instance VoxelBoolean::instance): the voxel boolean mode. Opening it hides
// the normal interface and shows the selected sculptable objects (and their active mirrored
// copies) as coloured preview copies; a tap on a copy cycles its role: add, remove, ignore.
// "generate" builds the union, subtraction or intersection on a background job behind the
// waiting screen and shows it instead of the copies; "done" turns it into the new object
// "Voxel_Merged" (one undo step, the sources deleted within it when asked), "cancel" goes back
// to the copies. A build that gives no surface, or fails, says so in a toast and returns to the
// copies: there is never an empty result to turn into an object. Roles survive closing and
// reopening, matched by the source node's instance id. Main thread only.

#include "core/ObjectsManager.h"
#include "core/ThreadedJob.h"
#include "platform/base/Event.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

class Camera;
class Material;
class Mesh;
class VoxelBoolean_job;

class VoxelBoolean final : public Component {
public:
    /// The mode is open: the other tools leave the touch alone.
    static inline bool isOn = false;
    static inline VoxelBoolean* instance = nullptr;
    /// Render and hit layer of the preview copies and the result preview.
    static constexpr int kCopiesLayer = 13;

    /// One preview row.
    struct Objects {
        int id = -1;       // instance id of the source node
        int copy_id = -1;  // instance id of its preview copy
        std::string name;
        std::shared_ptr<Mesh> mesh;
        Vector3 position;
        Vector3 scale = Vector3::one;
        Quaternion rotation = Quaternion::identity;
        ObjectsManager::Objects* object_ = nullptr;
        int state = 0;  // 0 add, 1 remove, 2 ignore
        NodeHandle object_copy;
    };

    // Settings, set by the mode's panel.
    /// Cells across the smallest object's half size, see VoxelBoolean_job::cubeSizeFor.
    int resolution = 8;
    bool toggle_remesh = false;
    /// 0 union, 1 subtraction, 2 intersection.
    int operation = 0;
    bool ue_Toggle_delete_objects = false;
    /// Pivot of the result: 0 origin, 1 the first row's position, 2 the vertex centre.
    int ue_pivot_place = 0;

    /// Copy looks for states 0, 1 and 2, and the result object's base material (the sculpt
    /// material when none).
    std::shared_ptr<Material> mat_add, mat_remove, mat_ignore, material_object;
    /// The normal interface, hidden while the mode is open, and the mode's panel.
    std::vector<NodeHandle> ui_app;
    NodeHandle ui_voxelboolen;
    /// The camera taps are cast from; the main camera when none.
    Camera* main_camera = nullptr;

    std::vector<Objects> objects;
    std::vector<Objects> objects_copy;
    /// A result is being built or shown.
    bool generated = false;
    /// The last result; none while nothing is shown.
    std::shared_ptr<Mesh> generated_mesh;
    /// Record ids of the objects that took part in the last build.
    std::vector<int> objects_used;

    /// The buttons to show changed: generate while !generated, done and cancel while a result
    /// is shown.
    Event<> onStateChanged;
    /// Operation name and description (translated).
    Event<const std::string&, const std::string&> onOperationText;

    VoxelBoolean();
    ~VoxelBoolean() override;

    /// Opens the mode, or closes it when open.
    void show();
    void update_operation();
    /// Generate, or cancel while generated.
    void build_mesh();
    /// Done: nothing unless a result is shown.
    void build_object();
    /// 0 -> 1 -> 2 -> 0.
    void change_state(Objects& row);
    /// Row of `objects` whose copy has this instance id.
    Objects* findObject(int copy_id);
    bool resultShown() const { return generated && generated_mesh != nullptr; }

protected:
    void update() override;
    void onDestroy() override;

private:
    /// The copies' looks, tints of the sculpt material, unless set.
    void makeLooks();
    /// While open the camera leaves the source objects out.
    void hideSources(bool hide);
    void build_list();
    void update_objects();
    void addRow(ObjectsManager::Objects& record, Node& source);
    const Objects* findCopy(int id) const;
    Task build_mesh_core();
    void showCopies(bool copies);
    void clearCopies();
    /// Back from a build that gave nothing to show.
    void abandonBuild(std::string_view toast);

    NodeHandle objects_holder_;
    NodeHandle object_preview_;
    JobPtr<VoxelBoolean_job> job_;
    TaskHandle task_;
    bool wasOverUI_ = false;
    std::uint32_t default_rendering_layers_ = ~0u;
};

}  // namespace morvane
