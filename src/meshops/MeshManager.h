#pragma once
// MeshManager (single instance MeshManager::instance): the mesh menu's controller. Its public
// operations are the menu's commands on the current object; the panel binds its widgets to them
// through the "MeshManager.*" methods (MeshOpsPanel) and keeps the fields below in step with
// what the user typed or switched.
//
// Topology commands (remesh, voxel remesh, extrude, extract, extract and extrude, decimate, hole
// fill) check their settings on the main thread first: a size of zero or below, or a predicted
// output past OutputBudget's limit, is refused with a toast that says why; a large allowed output
// asks first (confirm). Then one per-frame task raises the waiting screen, runs the job on copies
// of the mesh's arrays and, on the main thread, either applies the result as one undo step or
// shows why it did not: a kernel refusal, an empty result, a job that threw, or an object that
// changed meanwhile all leave the mesh untouched and record nothing. One such task runs at a time.
//
// Mask and colour commands edit the current mesh's colours at once (MaskOps) and record one undo
// step. Every command ends with the brush engine reloaded (Sculpter::setCurrentObject) and a
// redraw request. Main thread only.

#include "core/ObjectsManager.h"
#include "core/ThreadedJob.h"
#include "platform/base/Color.h"
#include "platform/base/Event.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/Input3.h"
#include "ui/Subscription.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

class Material;
class Mesh;
class MeshJob;
class Node;
class Ue_edittext;

class MeshManager final : public Component {
public:
    using Objects = ObjectsManager::Objects;

    /// Smallest uniform-remesh edge length.
    static constexpr float kMinEdgeLength = 0.01f;
    /// Voxel size used when the field holds no number.
    static constexpr float kDefaultVoxelSize = 0.02f;
    static constexpr int kRemeshIterations = 10;
    static constexpr int kMaskSmoothPasses = 5;

    static inline MeshManager* instance = nullptr;

    // The panel's values. Texts are read as numbers (without the locale) when a command runs.
    std::string remeshinput = "0.05";
    bool remeshsmooth = false;
    bool ue_Toggle_preserve_topology = true;
    std::string ue_Edittext_voxel_size = "0.02";
    std::string edittext_thickness = "0.1";
    /// Item 0 of the decimation target group: a percentage of the vertices; else a typed count.
    bool decimate_by_percentage = true;
    float slider_decimate_percentage = 50.0f;
    std::string edittext_decimate_vertex_count;
    std::string edittext_hole_fill_edge_length = "0.05";
    bool toggle_hole_fill_smooth = true;
    bool checkBox_color = true;
    bool checkBox_gloss = false;
    bool checkBox_metal = false;
    float slider_gloss = 0.5f;
    float slider_metal = 0.0f;

    /// Sculpter::paintColor, the fill colour; white while the brush engine has not set it.
    std::function<Color()> paintColor;
    /// Asks before a large result; runs onYes when the user agrees. Default: a yes-no dialog.
    std::function<void(const std::string& text, std::function<void()> onYes)> confirm;

    /// The decimation read-out's text changed (the target count, or empty without an object).
    Event<const std::string&> onDecimateTarget;
    /// The count field should show this text (after "Half").
    Event<const std::string&> onDecimateCountText;
    /// The target type changed: true shows the percentage slider, false the count field.
    Event<bool> onDecimateType;

    MeshManager();
    ~MeshManager() override;

    // Topology commands.
    void remesh();
    void voxel_remesh();
    void extrude();
    void extract();
    void extract_and_extrude();
    void decimate();
    void hole_fill();

    // Decimation panel.
    void set_decimate_type();
    void update_decimate_values();
    void object_changed(const ObjectsManager::ObjectList& objects);
    void set_vert_count();
    /// The target the decimation would use now, for a current object of kind topology.
    std::optional<int> decimateTarget() const;

    // Mask and colour commands.
    void flipMask();
    void clearMask(bool registerUndo = true);
    void sharpenMask();
    void grow_mask();
    void shrink_mask();
    void smoothMask();
    /// Shows or hides the mask display on every object; no undo step.
    void hideMask(bool on);
    void delete_maksed();
    void fillcolor();
    void clearcolor();

    // Voxel-size preview: while the voxel-size field is dragged, the current object is drawn once
    // more with material_voxel_cube, whose "_Scale" is the size, showing the cells it would get.
    /// Connects the preview to the field's drag events (once, when the panel is built).
    void set_up_voxel_remesh(Ue_edittext& field);
    void update_voxel_preview();
    void end_voxel_preview();
    /// Draws the voxel-size preview; set by the app from its shaders.
    std::shared_ptr<Material> material_voxel_cube;

    /// Object space to the scaled frame the voxel grid is built in, and back.
    static Vector3 to_world_space(Vector3 v, Vector3 s) { return {v.x * s.x, v.y * s.y, v.z * s.z}; }
    static Vector3 to_local_space(Vector3 v, Vector3 s) { return {v.x / s.x, v.y / s.y, v.z / s.z}; }

    // Object section: transform fields, resets, baking, pivots, flips, join and split
    // (MeshManagerTransform.cpp, MeshManagerJoin.cpp). Each acts on the current object.
    Handle<Input3> positionInput;
    Handle<Input3> scaleInput;
    Handle<Input3> rotationInput;
    /// What apply_scale_to_mesh bakes: the scale, the rotation, or both (scale first).
    bool apply_transform_scale = true;
    bool apply_transform_rotation = false;
    /// Pivot of a joined object: 0 the origin, 1 the first object's position, 2 the centre of
    /// the merged vertices.
    int join_pivot_place = 0;
    /// Join deletes the joined objects, in the same undo step.
    bool join_delete_after = false;

    /// Shows the current node's position, local scale and Euler angles in the three fields.
    void updateTransformInput();
    void updatePos(float x, float y, float z);
    /// Negative values are taken as their magnitude (and shown so).
    void updateScale(float x, float y, float z);
    void updateRotation(float x, float y, float z);
    /// One undo step for a transform edit of the current object.
    void saveState();
    void reset_position();
    void reset_scale();
    void reset_rotation();
    /// Bakes the scale and/or the rotation into the vertices; baking the rotation alone of a
    /// non-uniformly scaled object changes its shape, so that asks first.
    void apply_scale_to_mesh();
    void set_pivot_to_center();
    void set_pivot_to_world();
    void flip_normals();
    /// Mirrors the mesh along axis 0 x, 1 y or 2 z, keeping it wound outwards.
    void flipMesh(int axis);
    /// Merges the ticked objects (an object with a mirrored copy counts twice) into "Joined".
    void join_selected_objects();
    /// One new object per connected piece of the current mesh, closed pieces first.
    void split();

    /// The current object changed: refresh the read-outs.
    void setCurrentObject();

    /// A topology job on the current object runs.
    bool busy() const { return busy_; }

    /// What a job run does when it ends. `apply` runs on the main thread after a successful run,
    /// with the record the job was started on (still current, its mesh unchanged).
    struct MeshJobSteps {
        /// Waiting screen text (a text or an "@key").
        std::string waitingText;
        /// Toast of a run the kernel refused, shown as it is (the reason goes to the log).
        std::string failureText;
        std::function<void(MeshJob& job, Objects& record)> apply;
    };
    /// Runs `job` (its inputs filled) on the current object behind the waiting screen. Refused
    /// (empty handle, with a toast) without a current object or while another job runs.
    TaskHandle startMeshJob(JobPtr<MeshJob> job, MeshJobSteps steps);
    template <class J>
    TaskHandle startMeshJob(JobPtr<J> job, std::string waitingText, std::string failureText,
                            std::function<void(J& job, Objects& record)> apply) {
        return startMeshJob(JobPtr<MeshJob>(job.release()),
                            MeshJobSteps{std::move(waitingText), std::move(failureText),
                                         [apply = std::move(apply)](MeshJob& j, Objects& r) {
                                             apply(static_cast<J&>(j), r);
                                         }});
    }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    struct JobTarget {
        int id = -1;
        int meshId = -1;
    };
    static Objects* resolve(const JobTarget& target);

    /// The current object when it is a sculptable mesh; otherwise a toast and none.
    Objects* topologyObject() const;
    /// Runs `start` now, after asking, or not at all, by the predicted vertex count.
    void whenAllowed(double predictedVertices, std::string_view refusalHint, std::function<void()> start);
    /// A size field read as a number (`fallback` when it holds none); a value of zero or below,
    /// or not finite, is refused with the `refusal` toast.
    static std::optional<float> positiveSize(const std::string& text, float fallback, std::string_view refusal);
    /// A run the kernel refused: the command's toast, the reason logged, a redraw requested.
    static void reportRefusal(const MeshJob& job, std::string_view failureText);
    /// The current object with a node and a mesh; none without one.
    static Objects* transformTarget();
    /// Moves the node's origin to `pivot` (world space), the surface staying where it is.
    static void moveOrigin(Node& node, Mesh& mesh, Vector3 pivot);
    void bakeTransform(Objects& record, bool scale, bool rotation);
    /// One undo step for a changed placement or mesh, and the fields refreshed.
    void placementChanged(Objects& record);
    /// Fills a job's inputs from the record's mesh (normals recomputed first).
    static void copyInputs(Objects& record, MeshJob& job, bool withGlossMetal);

    void startRemesh(float edgeLength);
    void startVoxelRemesh(float voxelSize);
    void startExtrude(float thickness);
    void startDecimate(int target);

    Task meshJobCore(JobPtr<MeshJob> job, JobTarget target, MeshJobSteps steps);
    Task extractCore(JobTarget target, bool extrude, float thickness);

    /// Writes the edited colours back and records the mask or colour command's undo step.
    void finishColorEdit(Objects& record);
    /// The colour array of the current mesh, for an edit; none (with a toast) without a mesh.
    Objects* colorEditTarget();

    bool busy_ = false;
    ListenerId objectsListener_ = 0;
    Subscription voxelDrag_;
    Subscription voxelDragEnd_;
};

}  // namespace morvane
