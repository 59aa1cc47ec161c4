#pragma once
// The camera rig: the viewport camera hangs on a pivot node (the point the view orbits) as its
// child, looking along the pivot's +Z from the dolly distance behind it. Orbiting turns the
// pivot, panning moves it, dollying moves the camera along the pivot's z (Navigation). Cam sits
// on the camera node next to the camera, the renderer and the navigation, and owns the view
// options that are not gestures: projection, field of view, preset views, grid, solo view,
// hidden mask, vertex colours in sculpt mode, wireframe, background colour, the bounds display,
// quick navigation and the one-finger orbit lock. Every change ends with a redraw request unless
// it is said otherwise. Panels bind their buttons to these public methods. Main thread only.

#include "core/SceneLayers.h"
#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

class Camera;
class Transform;

class Cam : public Component {
public:
    /// Layers of the rig: the current object, the other objects and their wireframe children.
    static constexpr int kCurrentObjectLayer = SceneLayers::kCurrentObject;
    static constexpr int kOtherObjectsLayer = SceneLayers::kOtherObjects;
    static constexpr int kOtherWireframesLayer = SceneLayers::kOtherWireframes;
    static constexpr int kCurrentWireframeLayer = SceneLayers::kCurrentWireframe;
    static constexpr std::uint32_t kObjectLayers = (1u << kCurrentObjectLayer) | (1u << kOtherObjectsLayer);
    /// Preset views: indexes into the default `rotations`.
    enum Preset : int { Front = 0, Back, Right, Left, Top, Bottom };

    /// The rig and the viewport camera, set at the first frame.
    static inline Cam* dis = nullptr;
    static inline Camera* cam_ = nullptr;
    static inline bool solo_is_on = false;
    /// Masked areas are hidden (read by the brush engine and the ray cast of the sculpting engine).
    static inline bool hide_mask = false;
    static inline bool camRender = false;
    /// The still-render screen is open; off after start-up.
    static inline bool rendering = false;

    Cam();
    ~Cam() override;

    Handle<Camera> cam;
    /// Preset view directions, Euler degrees of the pivot: front, back, right, left, top, bottom.
    std::vector<Vector3> rotations{{0, 0, 0}, {0, 180, 0}, {0, -90, 0}, {0, 90, 0}, {90, 0, 0}, {-90, 0, 0}};
    /// Layers the navigation's press ray hits.
    std::uint32_t layermask = kObjectLayers;
    NodeHandle grid;
    NodeHandle boxBoundsObj;
    std::vector<NodeHandle> quickNavButtons;
    bool quickNavOn = false;
    int QuickNavIndex = -1;
    /// One-finger orbiting is locked. The first frame flips the value the scene gives, so the
    /// default (true) starts unlocked.
    bool lockRotationOn = true;
    bool isWireFrame = false;
    bool autoRotate = false;

    /// The pivot: the camera node's parent (the camera node itself when it has none).
    Transform& pivot() const;

    // View and projection.
    /// 0 perspective, 1 orthographic.
    void setCamMode(int mode);
    /// The projection button group: item 1 selected is orthographic, anything else perspective.
    /// Placed by the navigation's one placement (orthographic size from the dolly distance).
    void setCamModeGroupe(std::span<const bool> items);
    /// Vertical field of view in degrees; outside (0, 180) it is refused (false).
    bool setFieldOfView(float value);
    /// A preset view; an index at or past the end turns the pivot to the inverse of its rotation
    /// (applied twice it gives the first view back). A negative index is refused (false).
    bool setViewRotaion(int index);
    void updatePos(float x, float y, float z);
    void updateRotation(float x, float y, float z);
    /// The dolly distance, through the navigation's one placement of the camera.
    void setZoom(float z);
    void centerToCurrent();
    /// Share of the view's shorter side that a framed object's bounds fill.
    static constexpr float kFramedShare = 0.5f;
    /// Frames the current object: the pivot to the middle of its bounds and the camera at the
    /// distance at which the bounds fill kFramedShare of the view's shorter side, in either
    /// projection. Nothing without a current object.
    void frameCurrent();
    /// Frames the current object in this frame's late pass (a new scene's object is made before
    /// the rig has placed its camera at its first frame).
    static void frameSoon() { framePending_ = true; }
    /// Moves the pivot to the world origin; the camera keeps its distance to the pivot.
    void resetPosition();
    /// Called when a gesture ends with the pivot moved or turned; reads the placement only.
    void updateTransformInput();

    // Display options.
    void showGrid(bool on);
    void update_background_color(Color color);
    /// A UI overlay: no redraw.
    void ShowObjectBounds(bool ison);
    /// Solo view: only the current object and its wireframe are drawn.
    void toggle_solo(bool on);
    void toggle_hide_mask(bool on);
    void colorsInSculptMode(bool on);
    void setWireFrame(bool on);

    // Quick navigation and locks.
    void QuickNav(int index);
    void QuickNavOff();
    void lockRotation();
    void AutoRotate(bool on);
    void CamRender();

protected:
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    static inline bool framePending_ = false;
};

}  // namespace morvane
