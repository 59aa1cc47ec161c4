#pragma once
// The dynamic-topology step the brush pass can run after it writes a stroke back: DynameshJob
// splits the long edges around the brushed vertices. The step is switched off in this app: the
// enable setter always stores false, so the brush pass never starts it (its hooks stay in place).
// Main thread only.

#include "core/ObjectsManager.h"
#include "meshops/DynameshJob.h"
#include "platform/base/Stopwatch.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Task.h"

#include <map>

namespace morvane {

class Sculpter;
class Ue_toggle;

class Dynamesh : public Component {
public:
    static inline Dynamesh* instance = nullptr;
    /// The step is on; nothing ever raises it.
    static inline bool active = false;

    /// The current object at the last objects-updated event.
    ObjectsManager::Objects* last_object = nullptr;
    /// Allow splitting, allow collapsing (unset: off).
    Handle<Ue_toggle> ue_Toggle_split;
    Handle<Ue_toggle> ue_Toggle_collapse;
    float average_edge_length = 0.15f;
    /// The brushed vertices to work around (key = value = vertex index).
    std::map<int, int> found_verts_dynamesh;
    bool dynameshing = false;
    Stopwatch watch;
    /// Milliseconds of the last step and of the brush engine's reload after it.
    float last_op_time = 0.0f;
    float setcurrrtime = 0.0f;
    /// The last step's edge maps, dropped when the current object changes.
    DynameshJob::EdgeMap edges_list;
    DynameshJob::CornerMap triangles_indexes_list;
    DynameshJob::EdgesOfVerts edges_of_verts;
    float time_to_map_edges = 0.0f;
    float time_to_proccess_edges = 0.0f;
    int reps = 0;

    /// Stores false whatever it is given: the step stays off.
    static void set_enabled_(bool on);
    void set_average_edge_length(float value) { average_edge_length = value; }
    /// Runs one step on the current object.
    void dynamesh();
    void selection_changed(const ObjectsManager::ObjectList& records);

    /// Points the brush engine's step hooks at this controller: the pass asks `active` and
    /// would then run the step.
    static void connect(Sculpter& sculpter);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    Task dynamesh_core();

    ListenerId objectsListener_ = 0;
};

}  // namespace morvane
