#pragma once
// InsertPrimitive_tool: while the palette's current tool is the insert tool, a press on the
// viewport starts a preview primitive on the surface under the finger (or in front of the camera
// at the axis marker's depth when the press misses the current object); dragging grows it and
// turns it about its facing; lifting after more than 10 pixels keeps it as a new object with one
// undo step. A second finger cancels. The preview faces along the hit normal, or the camera when
// the press missed or `faceCamera` is set.

#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace morvane {

class Camera;
class MethodRegistry;
class Node;
class PanelLoader;

class InsertPrimitive_tool final : public Component {
public:
    static inline InsertPrimitive_tool* instance = nullptr;
    /// Both raised while an insertion is under way.
    static inline bool Editing = false;
    static inline bool inserting = false;

    /// Which primitive: 0 icosphere level 4, 1 icosphere level 6, 2 plane, 3 cube, 4 torus.
    int primitive_type = 0;
    /// Always face the camera, even when the press hit the object.
    bool faceCamera = false;
    /// The kept object becomes the current one (and flashes).
    bool ue_Toggle_set_as_current = true;
    float start_scale = 0.01f;

    Vector3 screen_click_position;
    Vector3 hit_position;
    Vector3 hit_point_normal;
    bool object_hit = false;

    /// Registers "InsertPrimitive_tool.setPrimitiveType" (int), ".setFaceCamera" and
    /// ".setSetAsCurrent" (bool).
    static void registerMethods(MethodRegistry& methods);
    /// Builds the tool's settings bar (assets/panels/insert_tool.json: the shape, the facing and
    /// the set-as-current switch), shown while the tool is current; false (logged) on failure.
    bool openPanel(PanelLoader& loader);

    /// Pixels between the screen points of position +- the camera's right vector: pixels per two
    /// units at that depth; 0 when the position is at or behind the camera.
    static float get_scale_factor(Vector3 position, const Camera& camera);
    /// The preview's rotation: look along `facing` with `up` as up, then turn `angle` degrees
    /// about the facing. A zero facing falls back to `towardsCamera`, an up parallel to the
    /// facing to `right`, so the rotation is always finite.
    static Quaternion placement(Vector3 facing, Vector3 towardsCamera, Vector3 up, Vector3 right, float angle);

    /// The preview of the insertion under way, if any.
    Node* preview() const { return object_preview_.get(); }

protected:
    void awake() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    bool toolIsCurrent() const;
    void press();
    void start_insert(Vector3 position);
    void update_object_preview();
    void end_insert();
    void cancel();
    void showBar(bool shown);

    NodeHandle object_preview_;
    NodeHandle bar_;
};

}  // namespace morvane
