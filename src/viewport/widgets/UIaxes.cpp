/*
 * Turns pointer gestures on the axes widget into camera motion and draws the end-points to match
 * the view. The pointer handlers only set flags and positions; update times a hold, and lateUpdate
 * places the end-points and applies the drag. Taps arrive separately through axesClicked, which
 * starts a snap task. Navigation's camRotation is the shared view state: snaps write it and the
 * preset tests read it.
 */
#include "viewport/widgets/UIaxes.h"

#include "core/Inputs.h"
#include "core/popMessage.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/Node.h"
#include "viewport/Cam.h"
#include "viewport/Navigation.h"
#include "viewport/Render.h"

#include <algorithm>
#include <numeric>

namespace morvane {
namespace {

// Same index order as the widget's rotations and colours, with index i + 3 opposite index i;
// changing one order means changing the others.
const Vector3 kAxisDirections[UIaxes::kAxes] = {Vector3(1, 0, 0),  Vector3(0, 1, 0),  Vector3(0, 0, 1),
                                                Vector3(-1, 0, 0), Vector3(0, -1, 0), Vector3(0, 0, -1)};
// Two views this close (degrees) are the same preset.
constexpr float kSameViewDegrees = 0.01f;

}  // namespace

// Handles already assigned are kept, and a child that isn't found leaves its handles as they are;
// layOut skips unset ones.
void UIaxes::awake() {
    instance = this;
    static const char* const kNames[kAxes] = {"axes_x", "axes_y", "axes_z", "axes_x2", "axes_y2", "axes_z2"};
    for (int i = 0; i < kAxes; ++i)
        if (Node* child = node().findChild(kNames[i])) {
            if (!axes[std::size_t(i)]) axes[std::size_t(i)] = child->getComponent<RectTransform>();
            if (!axisImages[std::size_t(i)]) axisImages[std::size_t(i)] = child->getComponent<Graphic>();
        }
}

void UIaxes::onDestroy() {
    // Another widget may have taken the slot since, and its pointer must stay.
    if (instance == this) instance = nullptr;
}

Navigation* UIaxes::navigation() const { return Navigation::dis; }

void UIaxes::on_down() {
    Log::info("ui axis on_down");
    lock_change = false;
    on_down_on = true;
    down_time = 0.0f;
    // The lock as it was at the press. Holding on a locked camera unlocks it before the release,
    // and this memory keeps the click of that same press from snapping.
    if (const Navigation* nav = navigation()) was_locked = nav->lock_camera_on;
}

void UIaxes::on_up() {
    Log::info("ui axis on_up");
    on_down_on = false;
}

void UIaxes::begin_drag() {
    draging = true;
    downPosition = Vector2(Inputs::positon.x, Inputs::positon.y);
}

void UIaxes::end_drag() {
    // The click that ends a drag must not snap the view.
    dragEnd_.stop();
    // The widget is passed as a parameter, not captured: the lambda is a temporary, so its
    // captures would be gone once the coroutine first suspends. For three more frames draging
    // stays true, and axesClicked refuses taps.
    dragEnd_ = startTask([](UIaxes& self) -> Task {
        for (int i = 0; i < 3; ++i) co_await nextFrame();
        self.draging = false;
    }(*this));
}

void UIaxes::lock_cam() {
    Log::info("ui axis lock_cam");
    Navigation* nav = navigation();
    if (!nav) return;
    nav->lock_cam();
    // Read after the call, so the toast names the new state.
    popMessage::show(nav->lock_camera_on ? "@locked" : "@unlocked");
}

// Compared as rotations: Euler angles of one view have many spellings (-90 and 270).
bool UIaxes::viewIs(int preset) const {
    const Navigation* nav = navigation();
    return nav && Quaternion::Angle(Quaternion::Euler(nav->camRotation),
                                    Quaternion::Euler(rotations[std::size_t(preset)])) < kSameViewDegrees;
}

// The positive and negative ends swap when the view is already there: x = 0 gives 0 from elsewhere
// but 3 when preset 0 is showing, and x = 4 gives 1 when preset 4 is showing.
int UIaxes::snapTarget(int x) const {
    if (x < 3) {
        if (!viewIs(x)) return x;
        return viewIs(x + 3) ? x : x + 3;
    }
    return viewIs(x) ? x - 3 : x;
}

void UIaxes::axesClicked(int x) {
    const Navigation* nav = navigation();
    if (x < 0 || x >= kAxes || !nav || draging || nav->lock_camera_on || was_locked) return;
    // A new tap takes over from a running snap, starting where that one had got to.
    snapTask_.stop();
    snapTask_ = startTask(snap(snapTarget(x)));
}

Task UIaxes::snap(int x) {
    Navigation* nav = navigation();
    Cam* cam = Cam::dis;
    if (!nav || !cam) co_return;
    const Quaternion from = Quaternion::Euler(nav->camRotation);
    const Quaternion to = Quaternion::Euler(rotations[std::size_t(x)]);
    // A snapSpeed of 300 gives 30 steps with waits of 30 ms, so 31 passes take at least about 0.93
    // s. The minimum of 1 avoids dividing by zero for speeds below 10.
    const int n = std::max(1, int(snapSpeed) / 10);
    // The end is included, so the last pass uses a factor of exactly 1 and lands on the preset,
    // where viewIs can recognise it.
    for (int i = 0; i <= n; ++i) {
        // Lerp takes the shorter way round.
        nav->camRotation = Quaternion::Lerp(from, to, float(i) / float(n)).eulerAngles();
        // Both are written at each step: the pivot shows the view, while camRotation is where the
        // next snap starts from.
        cam->pivot().setEulerAngles(nav->camRotation);
        Render::render();
        co_await waitSeconds(double(n) / 1000.0);
    }
    co_await nextFrame();
}

void UIaxes::update() {
    if (!on_down_on || draging) return;
    down_time += Clock::main().deltaTime();
    // lock_change lets one press toggle the lock once, however long it lasts; on_down clears it. A
    // drag stops the timing.
    if (down_time > kLockHoldSeconds && !lock_change) {
        lock_cam();
        lock_change = true;
    }
}

void UIaxes::dragOrbit() {
    Navigation* nav = navigation();
    if (!nav || nav->lock_camera_on || !draging) return;
    const Vector2 now(Inputs::positon.x, Inputs::positon.y);
    const Vector2 delta = now - downPosition;
    // Moving the reference point makes each delta cover one frame: a pointer going from 100 to 130
    // orbits by 30, then counts from 130.
    downPosition = now;
    if (delta != Vector2::zero) nav->orbit(delta);
}

void UIaxes::layOut() {
    // The rig starts after the panels are loaded.
    if (!CameraAxes)
        if (Cam* cam = Cam::dis) CameraAxes = &cam->node();
    const Node* view = CameraAxes.get();
    if (!view) return;
    // Brings the world axes into the view's space, where x and y are the place in the widget and z
    // is depth, smaller being nearer.
    const Quaternion toView = Quaternion::Inverse(view->transform().rotation());
    const float s = float(std::max(spread, 1));
    std::array<Vector3, kAxes> at{};
    for (int i = 0; i < kAxes; ++i) {
        at[std::size_t(i)] = toView * kAxisDirections[i] * s;
        // Distance from the point of the widget nearest the viewer.
        ranks[std::size_t(i)] = Vector3::Distance(at[std::size_t(i)], Vector3(0, 0, -s));
    }
    std::array<int, kAxes> order{};
    std::iota(order.begin(), order.end(), 0);
    // Farthest first, so the nearest end-point gets the highest sibling index and is drawn on top.
    // Equal ranks keep their index order rather than swapping places.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return ranks[std::size_t(a)] > ranks[std::size_t(b)]; });
    for (int place = 0; place < kAxes; ++place) {
        const auto i = std::size_t(order[std::size_t(place)]);
        // Ranks run from 0 to 2s, so t runs from 1 at the nearest point down to 0.2 at the
        // farthest, which keeps a fifth of the bright colour.
        const float t = Mathf::Clamp01(1.0f - std::min(0.4f * ranks[i] / s, 1.0f));
        const Color colour = Color::Lerp(colorsDimmed[i], colors[i], t);
        if (RectTransform* rect = axes[i].get()) {
            rect->setAnchoredPosition(Vector2(at[i].x, at[i].y));
            rect->node().setSiblingIndex(place);
        }
        if (Graphic* image = axisImages[i].get()) image->setColor(colour);
    }
}

void UIaxes::lateUpdate() {
    layOut();
    dragOrbit();
}

}  // namespace morvane
