#pragma once
// The view-axes widget: six coloured end-points (+x, +y, +z, -x, -y, -z) around a centre in the
// UI, placed as the axes appear from the viewport camera, the nearest drawn on top and bright,
// the far ones dimmed. Tapping an end-point snaps the view along the shortest path to look at
// the scene from that axis' side (tapping it again snaps to the opposite side); a tap during a
// snap replaces the running snap. Dragging on the widget orbits; holding it for 0.3 s toggles
// the camera lock. The end-points are the widget's children named axes_x, axes_y, axes_z,
// axes_x2, axes_y2, axes_z2, each a rectangle with a graphic and a button bound to
// axesClicked. Main thread only.

#include "platform/base/Color.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/canvas/EventInterfaces.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Task.h"

#include <array>

namespace morvane {

class Navigation;
class RectTransform;
class Graphic;

class UIaxes : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IBeginDragHandler,
               public IDragHandler,
               public IEndDragHandler {
public:
    /// The widget of the main screen, set when it is created; the panel's taps reach it here.
    static inline UIaxes* instance = nullptr;
    /// The end-points in index order +x, +y, +z, -x, -y, -z.
    static constexpr int kAxes = 6;
    /// Holding the widget this long toggles the camera lock.
    static constexpr float kLockHoldSeconds = 0.3f;

    /// The node whose world rotation is the view's rotation (the viewport camera's).
    NodeHandle CameraAxes;
    /// End-points: rectangle and graphic, index order as above.
    std::array<Handle<RectTransform>, kAxes> axes{};
    std::array<Handle<Graphic>, kAxes> axisImages{};
    /// Distance of each end-point from the centre (reference units).
    int spread = 60;
    std::array<Color, kAxes> colors{Color(0.9f, 0.25f, 0.3f, 1), Color(0.45f, 0.8f, 0.2f, 1), Color(0.25f, 0.5f, 0.95f, 1),
                                    Color(0.9f, 0.25f, 0.3f, 1), Color(0.45f, 0.8f, 0.2f, 1), Color(0.25f, 0.5f, 0.95f, 1)};
    std::array<Color, kAxes> colorsDimmed{Color(0.45f, 0.2f, 0.22f, 1), Color(0.28f, 0.4f, 0.18f, 1),
                                          Color(0.2f, 0.28f, 0.5f, 1),   Color(0.45f, 0.2f, 0.22f, 1),
                                          Color(0.28f, 0.4f, 0.18f, 1),  Color(0.2f, 0.28f, 0.5f, 1)};
    /// This frame's distance of each end-point from the side nearest the viewer.
    std::array<float, kAxes> ranks{};
    /// The six preset views (Euler degrees of the pivot): each looks at the scene from its
    /// axis' side; index i + 3 is the view opposite index i.
    std::array<Vector3, kAxes> rotations{Vector3(0, -90, 0), Vector3(90, 0, 0), Vector3(0, 180, 0),
                                         Vector3(0, 90, 0),  Vector3(-90, 0, 0), Vector3(0, 0, 0)};
    /// Sets the number of snap steps (300: 30 steps).
    float snapSpeed = 300.0f;
    /// Gesture state.
    bool draging = false;
    Vector2 downPosition;
    bool on_down_on = false;
    float down_time = 0.0f;
    bool lock_change = false;
    bool was_locked = false;

    void on_down();
    void on_up();
    void begin_drag();
    void end_drag();
    /// Flips the camera lock and says so in a toast.
    void lock_cam();
    /// A tap on end-point x (0 to 5); out-of-range values are ignored.
    void axesClicked(int x);
    /// The preset a tap on end-point x snaps to, from the current orbit angles.
    int snapTarget(int x) const;
    /// A snap is running.
    bool snapping() const { return snapTask_.running(); }

    void onPointerDown(PointerEventData&) override { on_down(); }
    void onPointerUp(PointerEventData&) override { on_up(); }
    void onBeginDrag(PointerEventData&) override { begin_drag(); }
    // The orbit follows the pointer in the late pass.
    void onDrag(PointerEventData&) override {}
    void onEndDrag(PointerEventData&) override { end_drag(); }

protected:
    void awake() override;
    void onDestroy() override;
    void update() override;
    void lateUpdate() override;

private:
    Navigation* navigation() const;
    bool viewIs(int preset) const;
    Task snap(int x);
    void layOut();
    void dragOrbit();

    TaskHandle snapTask_;
    TaskHandle dragEnd_;
};

}  // namespace morvane
