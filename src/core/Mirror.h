#pragma once
// Mirror (single instance Mirror::dis): live mirrored copies. An object can show its mirror
// image across the x, y or z plane through the origin of the object holder's frame: a second
// node that draws the object's own mesh with its own material (both shared, so every stroke
// shows in both halves and destroying the copy frees neither), placed as the object's own
// placement reflected. The current object's copy follows it every frame. A copy can be baked
// into a real object standing exactly where the copy was. The axis list and the create button
// are reached through the entries below, each optional. Main thread only.

#include "core/ObjectsManager.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Component.h"

#include <array>
#include <functional>

namespace morvane {

class Transform;

class Mirror final : public Component {
public:
    using Objects = ObjectsManager::Objects;

    static inline Mirror* dis = nullptr;

    /// The mirror plane normals of axes 0, 1 and 2.
    static constexpr std::array<Vector3, 3> symetryDirs{Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}};

    /// The axis list shows this entry (0 off, 1 x, 2 y, 3 z).
    std::function<void(int index)> mirrorList;
    /// The create-object button is enabled or not.
    std::function<void(bool enabled)> button_createObject;

    Mirror();
    ~Mirror() override;

    /// The axis list: 0 turns the current object's copy off, 1..3 mirror it across x, y or z.
    void mirrorObject(int axes);
    /// Creates the current object's copy when its axis is set and it has none.
    void setUp();
    void update_ui();
    /// Shows the current object's axis in the list.
    void updateSelected();
    /// Puts the current object's copy at the object's reflected placement.
    void placeCurrent();
    /// Turns the current object's copy into a real object (current, "Object from mirror").
    void create_object_from_mirror();

    /// `q` reflected across the plane with normal `axis` (0 x, 1 y, 2 z).
    static Quaternion reflect(const Quaternion& q, int axis);
    /// `v` with the component of `axis` negated.
    static Vector3 reflect(Vector3 v, int axis);

protected:
    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    static Objects* current();
};

}  // namespace morvane
