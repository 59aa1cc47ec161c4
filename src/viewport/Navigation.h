#pragma once
// Camera navigation: turns pointer gestures into movements of the camera rig (Cam). One finger
// or the left mouse button on empty space orbits the pivot (free trackball, or upright with the
// tilt lock); the wheel and a two-finger pinch dolly; two fingers twist the view about its line
// of sight and drag to pan. On the desktop the middle or right mouse button also pans and Ctrl
// with the wheel twists. It keeps the flags that tell tools a navigation gesture owns the
// pointer. Runs in the late pass; every movement ends with a redraw request. Main thread only.
//
// It reads the shared input state (Inputs) for the primary pointer and the touch list, and the
// mouse through its own `mouse` seam; tools that hold the pointer register in the guards below.

#include "platform/base/Event.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/input/Touch.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "viewport/MeshRaycaster.h"

#include <functional>
#include <span>
#include <vector>

namespace morvane {

class Camera;
class Cam;
class Transform;

class Navigation : public Component {
public:
    static constexpr float kDefaultOrthoScale = 2.0f;
    static constexpr float kStartZoom = -28.0f;
    /// Gestures never bring the camera closer to the pivot than this.
    static constexpr float kClosestZoom = -1.0f;
    /// How far the press ray looks for an object.
    static constexpr float kPressRayLength = 1000.0f;
    /// Degrees of twist per wheel step with Ctrl held.
    static constexpr float kWheelTwistDegrees = 5.0f;

    /// What the mouse did this frame, beyond the left button (which is the primary pointer).
    struct MouseState {
        Vector2 wheel;        // positive y scrolls up (away from the user)
        bool panHeld = false; // middle or right button
        Vector2 position;     // screen pixels from the bottom-left
        bool twistModifier = false;  // Ctrl: the wheel twists instead of dollying
    };

    static inline Navigation* dis = nullptr;
    /// A navigation gesture owns the pointer: the brush and the placement tools leave it alone.
    static inline bool isRotating = false;
    /// Two or more touches have been down since the last moment with none.
    static inline bool isNav = false;
    /// Tested by tools; navigation never raises it.
    static inline bool isMoving = false;

    Navigation();
    ~Navigation() override;

    Handle<Cam> cam;
    Handle<Camera> mainCam;
    /// The dolly distance: the camera's local z in perspective; 0 or negative.
    float zoom = 0.0f;
    float ortho_scale = kDefaultOrthoScale;
    /// Accumulated orbit angles (degrees); with the tilt lock on they are the pivot's angles.
    Vector3 camRotation{25.0f, 0.0f, 0.0f};
    /// Base orbit speed.
    float rotSpeed = 5.0f;
    /// The sensitivity sliders' values.
    float pan_sens = 1.0f;
    float rotate_sens = 1.0f;
    float zoom_sens = 1.0f;
    /// The orbit lock group: no tilt (item 0), no turn about the vertical (item 1).
    bool lockVerticalOrbit = false;
    bool lockHorizontalOrbit = false;
    /// Keeps the view upright: no roll, tilt within straight up and straight down.
    bool lockTiltOn = false;
    /// Locks one-finger orbiting (two-finger gestures still work).
    bool lock_camera_on = false;
    NodeHandle ui_axis_lock_icon;
    /// A stylus touch never navigates.
    bool navigate_with_fingers = false;
    /// Navigation mode: a one-finger press orbits even over an object.
    bool NavMode = false;
    /// The mode button; its first child shows the mode.
    NodeHandle NavModeBtn;
    bool isPhone = false;
    /// The axis marker: pan speed is measured at its depth (the pivot when unset).
    NodeHandle axis;
    bool wasOverUi = false;
    Vector2 oldMousePos;
    bool touchWasMore = false;
    Vector3 oldPos;
    Vector3 oldRot;
    bool wasSculpting = false;

    /// The mouse this frame; unset on a device without one.
    std::function<MouseState()> mouse;
    /// Guards: the transform gizmo is on / a handle of it is held; stylus-only sculpting.
    std::function<bool()> gizmoActive;
    std::function<bool()> gizmoHolding;
    std::function<bool()> stylusOnlyMode;
    /// Tools that own the pointer while set (sphere skeleton, base-mesh editor, tubes, putty,
    /// insert tool); navigation stands aside while any reads true.
    std::vector<std::function<bool()>> toolsHoldingPointer;

    /// Dolly distance; a positive value puts the camera at the pivot (0). A non-finite one is
    /// refused (false).
    bool setZoom(float value);
    /// 1 orthographic, anything else perspective.
    void setProjection(int index);
    /// After every projection change, with 1 for orthographic and 0 for perspective (a panel
    /// showing the choice follows the view keys).
    Event<int> projectionChanged;
    void switchToNaveMode();
    void navFalse();
    void lock_cam();
    void on_toggle_lock_camera_toggled(bool on);
    void LockTilt(bool on);
    /// The orbit lock group's handler: item 0 locks the tilt, item 1 the turn.
    void setLockRotation(std::span<const bool> items);
    void findObject();
    void center_to_world();
    /// Orbits by `delta` pointer pixels (the view-axes widget's drag uses it too); redraws.
    void orbit(Vector2 delta);
    /// Pixels covered by two world units at the depth of `point`.
    static float get_scale_factor(Vector3 point, const Camera& camera);

    /// The ray caster of the press test (for its cache statistics).
    const MeshRaycaster& raycaster() const { return raycaster_; }

protected:
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    Transform& pivot() const;
    std::span<const Touch> touches() const;
    MouseState mouseState() const;
    bool standsAside() const;
    /// Decides at a press whether an orbit starts; false when the pass must end at once.
    bool startOrbit();
    void applyZoom(float value);
    /// One-pointer section; false when the pass ended early.
    bool onePointer(const MouseState& mouseNow);
    void mousePan(const MouseState& mouseNow);
    void camPhone(std::span<const Touch> list);
    /// Moves the pivot so the scene follows `pixels` of pointer movement, in the view `view`.
    void pan(Vector2 pixels, const Quaternion& view);
    void twist(float degrees);

    MeshRaycaster raycaster_;
    Vector2 oldPanPos_;
    bool panning_ = false;
};

}  // namespace morvane
